#pragma once
// The closed shapes and arcs: the outline with the pen, the interior with
// the brush, each pixel painted once.
#include <cstdint>

#include "gdi/raster/draw_state.h"
#include "gdi/raster/painter.h"

namespace gdi::raster {

enum class ShapeKind { Rectangle, RoundRect, Ellipse, Arc, Chord, Pie };

struct ShapeSpec {
  ShapeKind kind = ShapeKind::Rectangle;
  int64_t left = 0, top = 0, right = 0, bottom = 0;  // right > left, bottom > top
  int64_t cornerW = 0, cornerH = 0;                  // RoundRect
  int64_t startX = 0, startY = 0, endX = 0, endY = 0;  // radial points of Arc, Chord and Pie
};

void drawShape(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeSpec& shape);

}  // namespace gdi::raster

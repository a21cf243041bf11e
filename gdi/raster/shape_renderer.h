#pragma once
// The closed shapes and arcs: the outline with the pen, the interior with
// the brush, each pixel painted once.
#include "gdi/raster/draw_state.h"
#include "gdi/raster/painter.h"
#include "gdi/raster/shape_geometry.h"

namespace gdi::raster {

void drawShape(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& shape);

}  // namespace gdi::raster

#pragma once
// Shapes drawn with a one-pixel solid pen or none, a row at a time straight
// to the bitmap: a row's pen pixels (the outline inside the arc's sector
// and the closing lines of a chord or pie) are gathered and merged on the
// stack, painted once, and cut out of the brush's run on that row.
#include "gdi/raster/draw_state.h"
#include "gdi/raster/painter.h"
#include "gdi/raster/shape_geometry.h"

namespace gdi::raster {

// The pen must be null, or solid and one pixel wide.
void drawShapeRows(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& shape);

}  // namespace gdi::raster

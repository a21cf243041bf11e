#pragma once
// What the drawing routines read from the device context, and the scratch
// buffers they reuse from one call to the next.
#include <vector>

#include "gdi/brush.h"
#include "gdi/pen.h"
#include "gdi/raster/geometry.h"
#include "gdi/raster/span_rows.h"
#include "gdi/raster_ops.h"
#include "gdi/types.h"

namespace gdi::raster {

struct DrawState {
  Pen pen;
  Brush brush;
  BkMode bkMode = BkMode::Opaque;
  ColorRef bkColor = rgb(255, 255, 255);
  Rop2 rop2 = Rop2::CopyPen;
};

struct Scratch {
  SpanRows on, off;  // an outline's pen pixels and, for styled pens, its gaps
  std::vector<Span> spans, rest;
  std::vector<ColumnRange> lineRows;  // the closing lines of a chord or pie, row by row
};

// Pens wider than one pixel draw solid and round.
inline int32_t penWidth(const Pen& pen) { return pen.width > 1 ? pen.width : 1; }
inline bool penIsNull(const Pen& pen) { return pen.style == PenStyle::Null; }

}  // namespace gdi::raster

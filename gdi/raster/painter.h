#pragma once
// The inner loops of lines and shapes: spans of pixels combined with a
// colour by a ROP2, and spans filled with a brush pattern. The geometry
// above works in spans and never touches a pixel itself.
#include <algorithm>
#include <cstdint>

#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/raster_ops.h"
#include "gdi/types.h"

namespace gdi::raster {

// A ROP2 with one colour, reduced to result = a ^ (x & destination); the
// top byte of a is 0xFF and of x is 0, so pixels stay opaque.
struct PixelOp {
  uint32_t a = 0xFF000000u, x = 0;
  static PixelOp make(Rop2 rop, ColorRef color);
  static PixelOp copy(ColorRef color) { return {toPixel(color), 0}; }
  bool leavesDestination() const { return a == 0xFF000000u && x == 0x00FFFFFFu; }
  uint32_t apply(uint32_t d) const { return a ^ (x & d); }
};

// A brush ready for spans: the pixel operation of its colour and, for
// hatches, of the background (none in TRANSPARENT mode).
struct BrushFill {
  enum class Kind { None, Solid, Hatched } kind = Kind::None;
  PixelOp fore, back;
  bool opaque = true;
  HatchStyle hatch = HatchStyle::Horizontal;
  static BrushFill make(const Brush& brush, Rop2 rop, BkMode mode, ColorRef background);
};

class Painter {
 public:
  Painter(Bitmap& bitmap, Rect& dirty) : bitmap_(bitmap), dirty_(dirty) {}
  int32_t width() const { return bitmap_.width(); }
  int32_t height() const { return bitmap_.height(); }
  Bitmap& bitmap() { return bitmap_; }

  // Spans are half-open [x0, x1) and must lie inside the bitmap. Shapes
  // paint a few short spans a row, so the common cases are inline.
  void span(int32_t y, int32_t x0, int32_t x1, PixelOp op) {
    if (x0 >= x1 || op.leavesDestination()) return;
    touch(y, x0, x1);
    uint32_t* p = bitmap_.row(y);
    if (op.x == 0) {
      std::fill(p + x0, p + x1, op.a);
    } else {
      combine(p + x0, p + x1, op);
    }
  }
  void brushSpan(int32_t y, int32_t x0, int32_t x1, const BrushFill& brush) {
    if (brush.kind == BrushFill::Kind::Solid) {
      span(y, x0, x1, brush.fore);
    } else if (brush.kind == BrushFill::Kind::Hatched) {
      hatchSpan(y, x0, x1, brush);
    }
  }
  // Clips first; for callers holding 64-bit coordinates.
  void clippedSpan(int64_t y, int64_t x0, int64_t x1, PixelOp op);
  void clippedBrushSpan(int64_t y, int64_t x0, int64_t x1, const BrushFill& brush);
  // Rows [y0, y1) of column x, clipped: a vertical line in one pass.
  void clippedColumn(int64_t x, int64_t y0, int64_t y1, PixelOp op);

  void touch(int32_t y, int32_t x0, int32_t x1) {
    if (dirty_.empty()) {
      dirty_ = {x0, y, x1, y + 1};
      return;
    }
    if (x0 < dirty_.left) dirty_.left = x0;
    if (x1 > dirty_.right) dirty_.right = x1;
    if (y < dirty_.top) dirty_.top = y;
    if (y + 1 > dirty_.bottom) dirty_.bottom = y + 1;
  }

 private:
  static void combine(uint32_t* from, uint32_t* to, PixelOp op);
  void hatchSpan(int32_t y, int32_t x0, int32_t x1, const BrushFill& brush);

  Bitmap& bitmap_;
  Rect& dirty_;
};

// Grows `dirty` to hold r (both clipped already).
void unite(Rect& dirty, const Rect& r);

}  // namespace gdi::raster

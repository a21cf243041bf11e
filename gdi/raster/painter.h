#pragma once
// The inner loops of lines and shapes: spans of pixels combined with a
// colour by a ROP2, and spans filled with a brush pattern. The geometry
// above works in spans and never touches a pixel itself.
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

  // Spans are half-open [x0, x1) and must lie inside the bitmap.
  void span(int32_t y, int32_t x0, int32_t x1, PixelOp op);
  void brushSpan(int32_t y, int32_t x0, int32_t x1, const BrushFill& brush);
  // Clips first; for callers holding 64-bit coordinates.
  void clippedSpan(int64_t y, int64_t x0, int64_t x1, PixelOp op);
  void clippedBrushSpan(int64_t y, int64_t x0, int64_t x1, const BrushFill& brush);

  void touch(int32_t y, int32_t x0, int32_t x1);

 private:
  Bitmap& bitmap_;
  Rect& dirty_;
};

// Grows `dirty` to hold r (both clipped already).
void unite(Rect& dirty, const Rect& r);

}  // namespace gdi::raster

/*
 * Reduces a raster operation and colour to two masks, then applies them to runs of bitmap pixels
 * while growing the caller's dirty rectangle. The clipped entry points cut 64-bit coordinates to
 * the bitmap and hand on to the inline span functions, which come back here for hatches and for
 * operations that read the destination. Those inner loops do no bounds checks, so their callers
 * must clip first.
 */
#include "gdi/raster/painter.h"

#include <algorithm>

namespace gdi::raster {

PixelOp PixelOp::make(Rop2 rop, ColorRef color) {
  int code = static_cast<int>(rop) - 1;
  // An operation outside the sixteen codes acts as a plain copy of the pen.
  if (code < 0 || code > 15) code = static_cast<int>(Rop2::CopyPen) - 1;
  auto all = [&](int bit) { return ((code >> bit) & 1) ? 0xFFFFFFFFu : 0u; };
  const uint32_t p = toPixel(color) & 0x00FFFFFFu;
  // Truth table index: pen bit * 2 + destination bit.
  const uint32_t whenClear = (p & all(2)) | (~p & all(0));
  // Code 6 (binary 0110) gives whenClear = p and whenSet = ~p, so a = p, x is all ones and the
  // result is p ^ destination.
  const uint32_t whenSet = (p & all(3)) | (~p & all(1));
  return {0xFF000000u | (whenClear & 0x00FFFFFFu), (whenClear ^ whenSet) & 0x00FFFFFFu};
}

BrushFill BrushFill::make(const Brush& brush, Rop2 rop, BkMode mode, ColorRef background) {
  BrushFill f;
  switch (brush.style) {
    // Kind stays None, which brushSpan ignores.
    case BrushStyle::Null: return f;
    case BrushStyle::Solid: f.kind = Kind::Solid; break;
    case BrushStyle::Hatched: f.kind = Kind::Hatched; break;
  }
  f.fore = PixelOp::make(rop, brush.color);
  f.back = PixelOp::make(rop, background);
  f.opaque = mode != BkMode::Transparent;
  f.hatch = brush.hatch;
  return f;
}

void unite(Rect& dirty, const Rect& r) {
  if (r.empty()) return;
  // An empty rectangle is replaced, since merging would pull its meaningless corner into the
  // result.
  if (dirty.empty()) {
    dirty = r;
    return;
  }
  dirty.left = std::min(dirty.left, r.left);
  dirty.top = std::min(dirty.top, r.top);
  dirty.right = std::max(dirty.right, r.right);
  dirty.bottom = std::max(dirty.bottom, r.bottom);
}

void Painter::combine(uint32_t* from, uint32_t* to, PixelOp op) {
  const uint32_t a = op.a, x = op.x;
  for (uint32_t* p = from; p != to; ++p) *p = a ^ (x & *p);
}

void Painter::hatchSpan(int32_t y, int32_t x0, int32_t x1, const BrushFill& brush) {
  if (x0 >= x1) return;
  touch(y, x0, x1);
  uint32_t* p = bitmap_.row(y);
  const uint8_t bits = hatchRowBits(brush.hatch, y);
  // The top bit is the leftmost column of each group of eight: x = 10 tests bit 5. Using the
  // absolute x keeps neighbouring spans aligned.
  auto lit = [bits](int32_t x) { return (bits >> (7 - (x & 7))) & 1; };
  // Neither colour reads the destination, so eight ready pixels can be repeated.
  if (brush.opaque && brush.fore.x == 0 && brush.back.x == 0) {
    uint32_t pattern[8];
    for (int i = 0; i < 8; ++i) pattern[i] = lit(i) ? brush.fore.a : brush.back.a;
    for (int32_t x = x0; x < x1; ++x) p[x] = pattern[x & 7];
    return;
  }
  if (bits == 0 && !brush.opaque) return;
  for (int32_t x = x0; x < x1; ++x) {
    if (lit(x)) {
      p[x] = brush.fore.apply(p[x]);
    } else if (brush.opaque) {
      p[x] = brush.back.apply(p[x]);
    }
  }
}

void Painter::clippedSpan(int64_t y, int64_t x0, int64_t x1, PixelOp op) {
  if (y < 0 || y >= height()) return;
  // Clamped while still 64-bit, so the casts below cannot wrap.
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, width());
  if (x0 < x1) span(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1), op);
}

void Painter::clippedBrushSpan(int64_t y, int64_t x0, int64_t x1, const BrushFill& brush) {
  if (y < 0 || y >= height()) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, width());
  if (x0 < x1) brushSpan(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1), brush);
}

void Painter::clippedColumn(int64_t x, int64_t y0, int64_t y1, PixelOp op) {
  if (x < 0 || x >= width() || op.leavesDestination()) return;
  y0 = std::max<int64_t>(y0, 0);
  y1 = std::min<int64_t>(y1, height());
  if (y0 >= y1) return;
  const auto column = static_cast<int32_t>(x), top = static_cast<int32_t>(y0), end = static_cast<int32_t>(y1);
  unite(dirty_, {column, top, column + 1, end});
  uint32_t* p = bitmap_.row(top) + column;
  // Stepping by the width relies on rows lying one after another without padding.
  const size_t stride = static_cast<size_t>(width());
  for (int32_t y = top; y < end; ++y, p += stride) {
    if (op.x == 0) *p = op.a;
    else combine(p, p + 1, op);
  }
}

}  // namespace gdi::raster

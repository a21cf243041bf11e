// FloodFill: a scanline fill over 4-connected spans. Visited pixels are
// marked by clearing their top byte (every pixel of a bitmap has it set),
// so the fill needs no second picture and can never run in circles, and the
// marks vanish when the spans are painted.
#include <vector>

#include "gdi/device_context.h"
#include "gdi/raster/painter.h"

namespace gdi {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// A row to scan between xl and xr, reached from row y - dy.
struct Segment {
  int32_t y, xl, xr, dy;
};

struct FillSpan {
  int32_t y, x0, x1;  // inclusive
};

// Finds the area and returns its spans, each pixel marked.
void findArea(Bitmap& bitmap, int32_t seedX, int32_t seedY, uint32_t border, std::vector<FillSpan>& spans) {
  const int32_t w = bitmap.width(), h = bitmap.height();
  auto open = [border](uint32_t p) { return p >= kOpaque && p != border; };
  std::vector<Segment> stack;
  auto claim = [&](int32_t y, int32_t x) {  // the open run through x, marked
    uint32_t* row = bitmap.row(y);
    int32_t a = x, b = x;
    while (a > 0 && open(row[a - 1])) --a;
    while (b < w - 1 && open(row[b + 1])) ++b;
    for (int32_t i = a; i <= b; ++i) row[i] &= ~kOpaque;
    spans.push_back({y, a, b});
    return FillSpan{y, a, b};
  };
  const FillSpan first = claim(seedY, seedX);
  stack.push_back({seedY + 1, first.x0, first.x1, 1});
  stack.push_back({seedY - 1, first.x0, first.x1, -1});
  while (!stack.empty()) {
    const Segment s = stack.back();
    stack.pop_back();
    if (s.y < 0 || s.y >= h) continue;
    const uint32_t* row = bitmap.row(s.y);
    for (int32_t x = s.xl; x <= s.xr; ++x) {
      if (!open(row[x])) continue;
      const FillSpan run = claim(s.y, x);
      stack.push_back({s.y + s.dy, run.x0, run.x1, s.dy});
      // Where the run reaches past its parent, the area may turn back.
      if (run.x0 < s.xl) stack.push_back({s.y - s.dy, run.x0, s.xl - 1, -s.dy});
      if (run.x1 > s.xr) stack.push_back({s.y - s.dy, s.xr + 1, run.x1, -s.dy});
      x = run.x1 + 1;
    }
  }
}

}  // namespace

bool DeviceContext::floodFill(int32_t x, int32_t y, ColorRef border) {
  if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return false;
  const uint32_t borderPixel = toPixel(border);
  if (target_.row(y)[x] == borderPixel) return false;
  if (brush_.style == BrushStyle::Null) return true;
  std::vector<FillSpan> spans;
  findArea(target_, x, y, borderPixel, spans);
  raster::Painter painter(target_, dirty_);
  const raster::BrushFill fill = raster::BrushFill::make(brush_, Rop2::CopyPen, bkMode_, bkColor_);
  const bool coversAll = fill.kind == raster::BrushFill::Kind::Solid || fill.opaque;
  for (const FillSpan& s : spans) {
    if (!coversAll) {
      uint32_t* row = target_.row(s.y);
      for (int32_t i = s.x0; i <= s.x1; ++i) row[i] |= kOpaque;
    }
    painter.brushSpan(s.y, s.x0, s.x1 + 1, fill);
  }
  return true;
}

}  // namespace gdi

// FloodFill: a scanline fill over 4-connected runs. A bit a pixel remembers
// which runs are taken, so the search never looks at the colours it has
// painted: each run is painted as soon as it is found (while its row is in
// the cache), whatever the brush colour is.
#include <bit>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/raster/painter.h"

namespace gdi {

namespace {

// A row to scan between xl and xr, reached from row y - dy.
struct Segment {
  int32_t y, xl, xr, dy;
};

struct FillSpan {
  int32_t y, x0, x1;  // inclusive
};

using Quad = uint32_t __attribute__((vector_size(16)));

Quad load(const uint32_t* p) {
  Quad q;
  std::memcpy(&q, p, sizeof q);
  return q;
}

// Whether any of the 16 pixels at p is (Equal) or is not (!Equal) the value.
template <bool Equal>
bool anyOf16(const uint32_t* p, Quad v) {
  const Quad a = load(p) ^ v, b = load(p + 4) ^ v, c = load(p + 8) ^ v, d = load(p + 12) ^ v;
  // A lane is zero where the pixel is the value.
  Quad hit;
  if constexpr (Equal) {
    hit = reinterpret_cast<Quad>((a == 0) | (b == 0) | (c == 0) | (d == 0));
  } else {
    hit = a | b | c | d;
  }
  const Quad half = hit | __builtin_shufflevector(hit, hit, 2, 3, 0, 1);
  return (half[0] | half[1]) != 0;
}

// The first i in [from, to) where the pixel is (Equal) or is not the value; to if none.
template <bool Equal>
int32_t findRight(const uint32_t* row, int32_t from, int32_t to, uint32_t value) {
  const Quad v = {value, value, value, value};
  int32_t i = from;
  while (i + 16 <= to && !anyOf16<Equal>(row + i, v)) i += 16;
  for (; i < to; ++i) {
    if ((row[i] == value) == Equal) return i;
  }
  return to;
}

// The first border pixel at or after from (or to), painting `fill` over
// every pixel before it as it goes: one pass for a solid brush.
int32_t fillRight(uint32_t* row, int32_t from, int32_t to, uint32_t border, uint32_t fill) {
  const Quad v = {border, border, border, border};
  int32_t i = from;
  for (; i + 16 <= to && !anyOf16<true>(row + i, v); i += 16) {
    for (int k = 0; k < 16; ++k) row[i + k] = fill;
  }
  for (; i < to && row[i] != border; ++i) row[i] = fill;
  return i;
}

// The last i in [to, from] where the pixel is (Equal) or is not the value; to - 1 if none.
template <bool Equal>
int32_t findLeft(const uint32_t* row, int32_t from, int32_t to, uint32_t value) {
  const Quad v = {value, value, value, value};
  int32_t i = from;
  while (i - 15 >= to && !anyOf16<Equal>(row + i - 15, v)) i -= 16;
  for (; i >= to; --i) {
    if ((row[i] == value) == Equal) return i;
  }
  return to - 1;
}

class Taken {
 public:
  Taken(int32_t width, int32_t height) : words_((width + 63) / 64), bits_(static_cast<size_t>(words_) * height, 0) {}
  bool has(int32_t y, int32_t x) const { return (row(y)[x >> 6] >> (x & 63)) & 1; }
  void take(int32_t y, int32_t a, int32_t b) {  // inclusive
    uint64_t* r = row(y);
    for (int32_t x = a; x <= b;) {
      const int32_t bit = x & 63, n = std::min(64 - bit, b - x + 1);
      r[x >> 6] |= (n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1)) << bit;
      x += n;
    }
  }
  // The first x in [from, to) that is (Set) or is not taken; to if none.
  template <bool Set>
  int32_t next(int32_t y, int32_t from, int32_t to) const {
    const uint64_t* r = row(y);
    int32_t x = from;
    while (x < to) {
      const uint64_t word = Set ? r[x >> 6] : ~r[x >> 6];
      const uint64_t rest = word >> (x & 63);
      if (rest) return std::min(to, x + std::countr_zero(rest));
      x = (x | 63) + 1;
    }
    return to;
  }

 private:
  uint64_t* row(int32_t y) { return bits_.data() + static_cast<size_t>(y) * words_; }
  const uint64_t* row(int32_t y) const { return bits_.data() + static_cast<size_t>(y) * words_; }
  int32_t words_;
  std::vector<uint64_t> bits_;
};

// Finds the area run by run and hands each to paint(); with a solid colour
// the runs are painted while they are found.
template <class Paint>
void fillArea(Bitmap& bitmap, int32_t seedX, int32_t seedY, uint32_t border, std::optional<uint32_t> solid,
              Paint&& paint) {
  const int32_t w = bitmap.width(), h = bitmap.height();
  Taken taken(w, h);
  std::vector<Segment> stack;
  auto claim = [&](int32_t y, int32_t x) {  // the open run through x
    uint32_t* row = bitmap.row(y);
    const int32_t left = findLeft<true>(row, x, 0, border) + 1;
    const int32_t right = solid ? fillRight(row, x, w, border, *solid) - 1 : findRight<true>(row, x, w, border) - 1;
    if (solid) std::fill(row + left, row + x, *solid);
    const FillSpan run{y, left, right};
    taken.take(y, run.x0, run.x1);
    paint(run);
    return run;
  };
  const FillSpan first = claim(seedY, seedX);
  stack.push_back({seedY + 1, first.x0, first.x1, 1});
  stack.push_back({seedY - 1, first.x0, first.x1, -1});
  while (!stack.empty()) {
    const Segment s = stack.back();
    stack.pop_back();
    if (s.y < 0 || s.y >= h) continue;
    const uint32_t* row = bitmap.row(s.y);
    int32_t x = s.xl;
    while (x <= s.xr) {
      // Taken pixels may wear any colour now; only untaken ones are read.
      if (taken.has(s.y, x)) {
        x = taken.next<false>(s.y, x, s.xr + 1);
        continue;
      }
      if (row[x] == border) {
        const int32_t untakenEnd = taken.next<true>(s.y, x, s.xr + 1);
        x = findRight<false>(row, x, untakenEnd, border);
        continue;
      }
      const FillSpan run = claim(s.y, x);
      stack.push_back({s.y + s.dy, run.x0, run.x1, s.dy});
      // Where the run reaches past its parent, the area may turn back.
      if (run.x0 < s.xl) stack.push_back({s.y - s.dy, run.x0, s.xl - 1, -s.dy});
      if (run.x1 > s.xr) stack.push_back({s.y - s.dy, s.xr + 1, run.x1, -s.dy});
      x = run.x1 + 2;
    }
  }
}

}  // namespace

bool DeviceContext::floodFill(int32_t x, int32_t y, ColorRef border) {
  if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return false;
  const uint32_t borderPixel = toPixel(border);
  if (target_.row(y)[x] == borderPixel) return false;
  if (brush_.style == BrushStyle::Null) return true;
  raster::Painter painter(target_, dirty_);
  const raster::BrushFill fill = raster::BrushFill::make(brush_, Rop2::CopyPen, bkMode_, bkColor_);
  if (fill.kind == raster::BrushFill::Kind::Solid) {
    fillArea(target_, x, y, borderPixel, fill.fore.a, [&](const FillSpan& s) { painter.touch(s.y, s.x0, s.x1 + 1); });
  } else {
    fillArea(target_, x, y, borderPixel, std::nullopt,
             [&](const FillSpan& s) { painter.brushSpan(s.y, s.x0, s.x1 + 1, fill); });
  }
  return true;
}

}  // namespace gdi

#pragma once
// One-pixel pens along a path: the dash pattern of the pen's style decides
// pixel by pixel whether the pen colour or the background goes down, and
// the pattern position carries on from one piece of a path to the next.
#include <algorithm>
#include <cstdint>

#include "gdi/pen.h"

namespace gdi::raster {

// Styled pens, in pixels along the path: on, off, on, off...
struct DashPattern {
  int32_t period = 0;  // 0: solid
  bool on[24] = {};
  bool lit(int64_t phase) const { return period == 0 || on[phase % period]; }
};
DashPattern dashPattern(PenStyle style);

// Sends pixel i of a run, (xFirst + i * dx, y) at pattern position
// phase + i, to sink.on or sink.off as half-open spans, left to right,
// for the part of the run inside [0, width) x [0, height).
template <class Sink>
void strokeRun(int64_t y, int64_t xFirst, int64_t count, int32_t dx, int64_t phase, const DashPattern& pattern,
               int32_t width, int32_t height, Sink& sink) {
  if (y < 0 || y >= height || count <= 0) return;
  int64_t lo, hi;  // visible pixel indices
  if (dx > 0) {
    lo = std::max<int64_t>(0, -xFirst);
    hi = std::min<int64_t>(count - 1, width - 1 - xFirst);
  } else {
    lo = std::max<int64_t>(0, xFirst - (width - 1));
    hi = std::min<int64_t>(count - 1, xFirst);
  }
  if (lo > hi) return;
  const int32_t row = static_cast<int32_t>(y);
  auto put = [&](bool lit, int64_t i0, int64_t i1) {  // indices [i0, i1]
    const int64_t xa = xFirst + i0 * dx, xb = xFirst + i1 * dx;
    const int32_t x0 = static_cast<int32_t>(std::min(xa, xb)), x1 = static_cast<int32_t>(std::max(xa, xb)) + 1;
    if (lit) sink.on(row, x0, x1); else sink.off(row, x0, x1);
  };
  if (pattern.period == 0) {
    put(true, lo, hi);
    return;
  }
  int64_t p = (phase + lo) % pattern.period;
  int64_t start = lo;
  bool state = pattern.on[p];
  for (int64_t i = lo + 1; i <= hi; ++i) {
    if (++p == pattern.period) p = 0;
    if (pattern.on[p] != state) {
      put(state, start, i - 1);
      start = i;
      state = pattern.on[p];
    }
  }
  put(state, start, hi);
}

}  // namespace gdi::raster

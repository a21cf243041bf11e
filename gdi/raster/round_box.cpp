#include "gdi/raster/round_box.h"

#include <algorithm>
#include <cmath>

namespace gdi::raster {

namespace {

// The largest e in [0, ra] with e^2 rb^2 <= ra^2 (rb - dy)(rb + dy),
// exactly, in integers of type T. A row's answer is most often within a
// step or two of the row before, `near` (negative for none); failing that,
// a square root comes close.
template <class T>
int64_t exactHalfWidth(int64_t ra, int64_t rb, int64_t dy, int64_t near) {
  const T bound = static_cast<T>(ra) * ra * (static_cast<T>(rb - dy) * (rb + dy));
  const T rb2 = static_cast<T>(rb) * rb;
  auto fits = [&](int64_t v) { return static_cast<T>(v) * v * rb2 <= bound; };  // always for 0
  constexpr int kNearSteps = 4;
  int64_t e = std::min(near, ra);
  for (int i = 0; e >= 0 && i < kNearSteps; ++i) {
    if (!fits(e)) {
      --e;
    } else if (e < ra && fits(e + 1)) {
      ++e;
    } else {
      return e;
    }
  }
  // The product is never negative, so the cast floors it.
  const double f = 1.0 - (static_cast<double>(dy) / rb) * (static_cast<double>(dy) / rb);
  e = std::clamp<int64_t>(static_cast<int64_t>(ra * std::sqrt(std::max(f, 0.0))), 0, ra);
  while (e > 0 && !fits(e)) --e;
  while (e < ra && fits(e + 1)) ++e;
  return e;
}

// The largest e >= 0 with (e / ra)^2 + (dy / rb)^2 <= 1, for 0 <= dy <= rb.
int64_t cornerHalfWidth(int64_t ra, int64_t rb, int64_t dy, int64_t near) {
  if (ra == 0) return 0;
  constexpr int64_t kExactLimit = int64_t{1} << 31;
  if (ra >= kExactLimit || rb >= kExactLimit) {
    // Shapes this large never meet a bitmap pixel by pixel; a close answer will do.
    const long double f = 1.0L - (static_cast<long double>(dy) / rb) * (static_cast<long double>(dy) / rb);
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor(ra * std::sqrt(std::max(f, 0.0L)))), 0, ra);
  }
  // Up to this size every product fits in 64 bits.
  constexpr int64_t kNarrowLimit = int64_t{1} << 15;
  if (ra < kNarrowLimit && rb < kNarrowLimit) return exactHalfWidth<int64_t>(ra, rb, dy, near);
  return exactHalfWidth<Wide>(ra, rb, dy, near);
}

}  // namespace

RoundBox RoundBox::covering(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerW,
                            int64_t cornerH) {
  RoundBox b = penPath(left, top, right, bottom, cornerW, cornerH, 1, 0);
  b.tolerance = 1;
  return b;
}

RoundBox RoundBox::penPath(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerW,
                           int64_t cornerH, int32_t penWidth, int64_t grow) {
  // The path runs through the centres of the outermost pixels; an even pen
  // sits half a pixel up and left of it, as its pixels split w/2 : w/2 - 1.
  const int64_t shift = (penWidth % 2 == 0) ? 1 : 0;
  RoundBox b;
  b.cx = left + right - shift;
  b.cy = top + bottom - shift;
  b.halfW = right - left - 1 + grow;
  b.halfH = bottom - top - 1 + grow;
  const int64_t ra = std::clamp<int64_t>(cornerW, 0, right - left) - 1;
  const int64_t rb = std::clamp<int64_t>(cornerH, 0, bottom - top) - 1;
  b.ra = std::clamp<int64_t>(std::max<int64_t>(ra, 0) + grow, 0, std::max<int64_t>(b.halfW, 0));
  b.rb = std::clamp<int64_t>(std::max<int64_t>(rb, 0) + grow, 0, std::max<int64_t>(b.halfH, 0));
  if (b.halfW < 0 || b.halfH < 0) b.halfW = b.halfH = -1;
  return b;
}

ColumnRange RoundBox::row(int64_t y, int64_t& near) const {
  if (empty()) return {};
  const int64_t dyAbs = std::max<int64_t>(std::abs(doubledCentre(y) - cy) - tolerance, 0);
  if (dyAbs > halfH) return {};
  const int64_t straight = halfH - rb;
  int64_t half = halfW;
  if (dyAbs > straight) {
    near = cornerHalfWidth(ra, rb, dyAbs - straight, near);
    half = (halfW - ra) + near;
  }
  half += tolerance;
  return {firstPixelAtOrAfter(cx - half), lastPixelAtOrBefore(cx + half)};
}

}  // namespace gdi::raster

#pragma once
// One-pixel lines, stepped along the major axis as Bresenham does (ties go
// toward the start), with the last point left out, and clipped before they
// are stepped: a line across the whole 32-bit plane costs the pixels it puts
// on the bitmap. Wide lines are capsules answered row by row.
#include <algorithm>
#include <cstdint>

#include "gdi/raster/geometry.h"

namespace gdi::raster {

// One stretch of a line on one row: pixel i is (xFirst + i * dx, y) and is
// step firstStep + i of the line.
struct LineRun {
  int32_t y;
  int32_t xFirst;
  int32_t count;
  int32_t dx;
  int64_t firstStep;
};

namespace detail {

// Steps k in [lo, hi] (inclusive) for which minor(k) stays inside [0, limit),
// minor being monotone; false when there are none.
template <class Minor>
bool clipSteps(int64_t& lo, int64_t& hi, int64_t limit, Minor minor) {
  if (lo > hi) return false;
  const bool rising = minor(hi) >= minor(lo);
  auto inside = [&](int64_t k) { return minor(k) >= 0 && minor(k) < limit; };
  // The inside steps form one interval; find it from the side it is reached.
  auto firstWhere = [](int64_t a, int64_t b, auto pred) {  // pred false..true on [a, b]
    while (a < b) {
      const int64_t m = a + (b - a) / 2;
      if (pred(m)) b = m; else a = m + 1;
    }
    return a;
  };
  int64_t start, end;
  if (rising) {
    start = firstWhere(lo, hi, [&](int64_t k) { return minor(k) >= 0; });
    end = firstWhere(lo, hi + 1, [&](int64_t k) { return k > hi || minor(k) >= limit; }) - 1;
  } else {
    start = firstWhere(lo, hi, [&](int64_t k) { return minor(k) < limit; });
    end = firstWhere(lo, hi + 1, [&](int64_t k) { return k > hi || minor(k) < 0; }) - 1;
  }
  if (start > end || !inside(start)) return false;
  lo = start;
  hi = end;
  return true;
}

}  // namespace detail

// Calls emit(const LineRun&) for the pixels of the line from (x0, y0) to
// (x1, y1) without its last point, inside [0, width) x [0, height).
template <class Emit>
void stepLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t width, int32_t height, Emit&& emit) {
  const int64_t dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  // Major axis a, minor axis b.
  const int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const int64_t da = xMajor ? dx : dy, db = xMajor ? dy : dx;
  const int64_t n = da < 0 ? -da : da, m = db < 0 ? -db : db;
  const int64_t sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
  const int64_t aLimit = xMajor ? width : height, bLimit = xMajor ? height : width;
  // Minor offset after k steps: round(k * m / n), ties toward the start.
  auto offset = [&](int64_t k) {
    return static_cast<int64_t>((static_cast<Wide>(2) * k * m + n - 1) / (static_cast<Wide>(2) * n));
  };
  auto minorAt = [&](int64_t k) { return b0 + sb * offset(k); };
  // Steps whose major coordinate is on the bitmap.
  int64_t lo, hi;
  if (sa > 0) {
    lo = a0 < 0 ? -a0 : 0;
    hi = std::min<int64_t>(n - 1, aLimit - 1 - a0);
  } else {
    lo = a0 > aLimit - 1 ? a0 - (aLimit - 1) : 0;
    hi = std::min<int64_t>(n - 1, a0);
  }
  if (!detail::clipSteps(lo, hi, bLimit, minorAt)) return;

  const int64_t twoN = 2 * n, twoM = 2 * m;
  const Wide start = static_cast<Wide>(2) * lo * m + n - 1;
  int64_t q = static_cast<int64_t>(start / twoN);
  int64_t rem = static_cast<int64_t>(start % twoN);
  int64_t a = a0 + sa * lo;
  if (xMajor) {
    LineRun run{static_cast<int32_t>(b0 + sb * q), static_cast<int32_t>(a), 0, static_cast<int32_t>(sa), lo};
    for (int64_t k = lo; k <= hi; ++k, a += sa) {
      const int32_t y = static_cast<int32_t>(b0 + sb * q);
      if (y != run.y) {
        emit(run);
        run = {y, static_cast<int32_t>(a), 0, static_cast<int32_t>(sa), k};
      }
      ++run.count;
      rem += twoM;
      if (rem >= twoN) rem -= twoN, ++q;
    }
    emit(run);
  } else {
    for (int64_t k = lo; k <= hi; ++k, a += sa) {
      emit(LineRun{static_cast<int32_t>(a), static_cast<int32_t>(b0 + sb * q), 1, 1, k});
      rem += twoM;
      if (rem >= twoN) rem -= twoN, ++q;
    }
  }
}

// A wide pen's stroke from p to q (doubled points): everything within
// `radius` (doubled) of the segment. Returns the columns on row y.
ColumnRange capsuleRow(int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t radius, int64_t y);

// Calls emit(y, columns) for the rows of [0, height) that a pen of width
// penWidth covers going from pixel a to pixel b. An even pen's pixels split
// w/2 before the path and w/2 - 1 after it, so its path sits half a pixel up
// and left of the pixel centres.
template <class Emit>
void strokeCapsule(int64_t ax, int64_t ay, int64_t bx, int64_t by, int32_t penWidth, int32_t height, Emit&& emit) {
  const int64_t shift = penWidth % 2 == 0 ? 1 : 0;
  const int64_t px = doubledCentre(ax) - shift, py = doubledCentre(ay) - shift;
  const int64_t qx = doubledCentre(bx) - shift, qy = doubledCentre(by) - shift;
  const int64_t first = std::max<int64_t>(firstPixelAtOrAfter(std::min(py, qy) - penWidth), 0);
  const int64_t last = std::min<int64_t>(lastPixelAtOrBefore(std::max(py, qy) + penWidth), height - 1);
  for (int64_t y = first; y <= last; ++y) {
    const ColumnRange c = capsuleRow(px, py, qx, qy, penWidth, y);
    if (!c.empty()) emit(y, c);
  }
}

}  // namespace gdi::raster

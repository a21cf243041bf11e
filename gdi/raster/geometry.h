#pragma once
// Shape geometry works in doubled coordinates, where pixel (x, y) has its
// centre at (2x + 1, 2y + 1): box edges, pixel centres and the centres of
// even and odd boxes are all integers there, so coverage is decided exactly.
#include <cstdint>

namespace gdi::raster {

using Wide = __int128;

constexpr int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }
constexpr Wide floorDivWide(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The pixel columns whose doubled centre lies in [lo, hi]: ceil((lo - 1) / 2)
// and floor((hi - 1) / 2), which arithmetic shifts give without a division.
constexpr int64_t firstPixelAtOrAfter(int64_t lo) { return lo >> 1; }
constexpr int64_t lastPixelAtOrBefore(int64_t hi) { return (hi - 1) >> 1; }
static_assert(firstPixelAtOrAfter(-3) == ceilDiv(-4, 2) && firstPixelAtOrAfter(-2) == ceilDiv(-3, 2) &&
              firstPixelAtOrAfter(2) == ceilDiv(1, 2) && firstPixelAtOrAfter(3) == ceilDiv(2, 2));
static_assert(lastPixelAtOrBefore(-2) == floorDiv(-3, 2) && lastPixelAtOrBefore(-1) == floorDiv(-2, 2) &&
              lastPixelAtOrBefore(2) == floorDiv(1, 2) && lastPixelAtOrBefore(3) == floorDiv(2, 2));
constexpr int64_t doubledCentre(int64_t pixel) { return 2 * pixel + 1; }

// Bounds that stand for "no limit" in row spans, far outside any bitmap but
// safe to add to.
constexpr int64_t kFarLeft = -(int64_t{1} << 40);
constexpr int64_t kFarRight = int64_t{1} << 40;

// An inclusive run of pixel columns on one row.
struct ColumnRange {
  int64_t first = 0, last = -1;
  bool empty() const { return last < first; }
};

inline ColumnRange intersect(ColumnRange a, ColumnRange b) {
  return {a.first > b.first ? a.first : b.first, a.last < b.last ? a.last : b.last};
}

}  // namespace gdi::raster

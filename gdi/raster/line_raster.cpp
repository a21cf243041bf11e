#include "gdi/raster/line_raster.h"

#include <algorithm>
#include <cmath>

namespace gdi::raster {

namespace {

struct Interval {
  double lo = 1, hi = 0;
  bool empty() const { return hi < lo; }
};

Interval discRow(double cx, double cy, double r, double y) {
  const double dy = y - cy;
  if (std::fabs(dy) > r) return {};
  const double h = std::sqrt(std::max(r * r - dy * dy, 0.0));
  return {cx - h, cx + h};
}

// Points whose projection falls on the segment and whose distance from its
// line is at most r: a rotated rectangle, met by a row in one interval.
Interval bandRow(double px, double py, double dx, double dy, double r, double y) {
  const double len2 = dx * dx + dy * dy;
  const double len = std::sqrt(len2);
  Interval out{-1e300, 1e300};
  // Each constraint is lo <= k * X + c <= hi with k, c known for this row.
  auto limit = [&](double k, double c, double lo, double hi) {
    if (k == 0) {
      if (c < lo || c > hi) out = {};
      return;
    }
    double a = (lo - c) / k, b = (hi - c) / k;
    if (a > b) std::swap(a, b);
    out.lo = std::max(out.lo, a);
    out.hi = std::min(out.hi, b);
  };
  const double ry = y - py;
  limit(dx, dy * ry - dx * px, 0, len2);             // along: (X - px) dx + (Y - py) dy in [0, len2]
  limit(-dy, dx * ry + dy * px, -r * len, r * len);  // across: (Y - py) dx - (X - px) dy in [-r len, r len]
  return out;
}

}  // namespace

ColumnRange capsuleRow(int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t radius, int64_t y) {
  const double Y = static_cast<double>(doubledCentre(y)), r = static_cast<double>(radius);
  Interval parts[3] = {discRow(px, py, r, Y), discRow(qx, qy, r, Y), {}};
  if (px != qx || py != qy)
    parts[2] = bandRow(px, py, static_cast<double>(qx - px), static_cast<double>(qy - py), r, Y);
  Interval all;
  for (const Interval& p : parts) {
    if (p.empty()) continue;
    if (all.empty()) all = p;
    all.lo = std::min(all.lo, p.lo);
    all.hi = std::max(all.hi, p.hi);
  }
  if (all.empty()) return {};
  constexpr double kFar = 1e12;
  const double lo = std::clamp(std::ceil(all.lo), -kFar, kFar), hi = std::clamp(std::floor(all.hi), -kFar, kFar);
  return {firstPixelAtOrAfter(static_cast<int64_t>(lo)), lastPixelAtOrBefore(static_cast<int64_t>(hi))};
}

}  // namespace gdi::raster

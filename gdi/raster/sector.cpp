#include "gdi/raster/sector.h"

#include <algorithm>

namespace gdi::raster {

namespace {

// Counter-clockwise on the screen from u to v: positive.
Wide turn(Vec u, Vec v) { return static_cast<Wide>(u.y) * v.x - static_cast<Wide>(u.x) * v.y; }

int64_t clampToFar(Wide v) {
  if (v < kFarLeft) return kFarLeft;
  if (v > kFarRight) return kFarRight;
  return static_cast<int64_t>(v);
}

}  // namespace

HalfPlane HalfPlane::leftOf(Vec p, Vec d) {
  // turn(d, q - p) >= 0  <=>  d.y * X - d.x * Y - d.y * p.x + d.x * p.y >= 0
  HalfPlane h;
  h.a = d.y;
  h.b = -d.x;
  h.c = -static_cast<Wide>(d.y) * p.x + static_cast<Wide>(d.x) * p.y;
  return h;
}

ColumnRange HalfPlane::row(int64_t y) const {
  const Wide rest = static_cast<Wide>(b) * doubledCentre(y) + c;  // a * X >= -rest
  if (a == 0) return rest >= 0 ? ColumnRange{kFarLeft, kFarRight} : ColumnRange{};
  if (a > 0) {
    const Wide xMin = -floorDivWide(rest, a);  // X >= ceil(-rest / a)
    return {firstPixelAtOrAfter(clampToFar(xMin)), kFarRight};
  }
  const Wide xMax = floorDivWide(rest, -a);  // X <= floor(rest / -a)
  return {kFarLeft, lastPixelAtOrBefore(clampToFar(xMax))};
}

Sector::Sector(Vec centre, Vec start, Vec end) {
  if (start.x == 0 && start.y == 0) start = {1, 0};
  if (end.x == 0 && end.y == 0) end = {1, 0};
  const Wide sweep = turn(start, end);
  const Wide dot = static_cast<Wide>(start.x) * end.x + static_cast<Wide>(start.y) * end.y;
  if (sweep == 0 && dot > 0) return;  // the same direction: all round
  whole_ = false;
  first_ = HalfPlane::leftOf(centre, start);                  // counter-clockwise of the start ray
  second_ = HalfPlane::leftOf(centre, Vec{-end.x, -end.y});   // clockwise of the end ray
  both_ = sweep > 0;
  if (sweep == 0) second_ = first_;  // exactly half round
}

int Sector::row(int64_t y, ColumnRange out[2]) const {
  if (whole_) {
    out[0] = {kFarLeft, kFarRight};
    return 1;
  }
  const ColumnRange a = first_.row(y), b = second_.row(y);
  if (both_) {
    out[0] = intersect(a, b);
    return out[0].empty() ? 0 : 1;
  }
  // Either half-plane: each is a run reaching one far end, so the union is one or two runs.
  int n = 0;
  if (a.empty() && b.empty()) return 0;
  if (a.empty()) return out[0] = b, 1;
  if (b.empty()) return out[0] = a, 1;
  const ColumnRange& lo = a.first <= b.first ? a : b;
  const ColumnRange& hi = a.first <= b.first ? b : a;
  if (hi.first <= lo.last + 1) {
    out[n++] = {lo.first, std::max(lo.last, hi.last)};
  } else {
    out[n++] = lo;
    out[n++] = hi;
  }
  return n;
}

int clipToSector(ColumnRange run, const ColumnRange* sectorRuns, int sectorCount, ColumnRange out[2]) {
  int n = 0;
  for (int i = 0; i < sectorCount; ++i) {
    const ColumnRange part = intersect(run, sectorRuns[i]);
    if (!part.empty()) out[n++] = part;
  }
  return n;
}

}  // namespace gdi::raster

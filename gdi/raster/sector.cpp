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

HalfPlaneRows::HalfPlaneRows(const HalfPlane& h)
    : sign_(h.a > 0 ? 1 : (h.a < 0 ? -1 : 0)), c_(h.c), b_(h.b), divisor_(h.a == 0 ? 1 : (h.a < 0 ? -h.a : h.a)) {
  stepQ_ = floorDiv(2 * h.b, divisor_);
  stepR_ = 2 * h.b - stepQ_ * divisor_;
  seek(0);
  run_ = run();
}

void HalfPlaneRows::seek(int64_t y) {
  constexpr int64_t kNear = int64_t{1} << 61, kRoom = int64_t{1} << 62;
  const Wide rest = static_cast<Wide>(b_) * doubledCentre(y) + c_;
  const Wide q = floorDivWide(rest, divisor_);
  r_ = static_cast<int64_t>(rest - q * divisor_);
  if (q > kNear || q < -kNear) {
    q_ = q > 0 ? kNear : -kNear;
    steps_ = 0;
    return;
  }
  q_ = static_cast<int64_t>(q);
  steps_ = (kRoom - (q_ < 0 ? -q_ : q_)) / ((stepQ_ < 0 ? -stepQ_ : stepQ_) + 1);
}

void HalfPlaneRows::limitRows(ColumnRange columns, int64_t& first, int64_t& last) const {
  if (b_ == 0 || columns.empty()) return;
  // a * X + b * Y + c >= 0 for some X of the columns: Y is bounded where
  // a * X is largest.
  const int64_t a = sign_ * divisor_;
  const Wide most = std::max(static_cast<Wide>(a) * doubledCentre(columns.first),
                             static_cast<Wide>(a) * doubledCentre(columns.last)) + c_;
  if (b_ > 0) {
    first = std::max(first, firstPixelAtOrAfter(clampToFar(-floorDivWide(most, b_))));  // Y >= -most / b
  } else {
    last = std::min(last, lastPixelAtOrBefore(clampToFar(floorDivWide(most, -b_))));  // Y <= most / -b
  }
}

Sector::Sector(Vec centre, Vec start, Vec end) {
  if (start.x == 0 && start.y == 0) start = {1, 0};
  if (end.x == 0 && end.y == 0) end = {1, 0};
  const Wide sweep = turn(start, end);
  const Wide dot = static_cast<Wide>(start.x) * end.x + static_cast<Wide>(start.y) * end.y;
  if (sweep == 0 && dot > 0) return;  // the same direction: all round
  whole_ = false;
  centre_ = centre, start_ = start, end_ = end;
  first_ = HalfPlaneRows(HalfPlane::leftOf(centre, start));  // counter-clockwise of the start ray
  both_ = sweep > 0;
  half_ = sweep == 0;
  if (!half_) second_ = HalfPlaneRows(HalfPlane::leftOf(centre, Vec{-end.x, -end.y}));  // clockwise of the end ray
}

// Either half-plane: each is a run reaching one far end, so the union is
// one or two runs.
int Sector::either(ColumnRange a, ColumnRange b, ColumnRange out[2]) {
  if (a.empty() && b.empty()) return 0;
  if (a.empty()) return out[0] = b, 1;
  if (b.empty()) return out[0] = a, 1;
  const ColumnRange& lo = a.first <= b.first ? a : b;
  const ColumnRange& hi = a.first <= b.first ? b : a;
  if (hi.first <= lo.last + 1) {
    out[0] = {lo.first, std::max(lo.last, hi.last)};
    return 1;
  }
  out[0] = lo;
  out[1] = hi;
  return 2;
}

void Sector::limitRows(ColumnRange columns, int64_t& first, int64_t& last) const {
  if (whole_ || columns.empty()) return;
  if (!both_ && !half_) {
    // More than half a turn: the rows either half-plane reaches.
    int64_t f1 = first, l1 = last, f2 = first, l2 = last;
    first_.limitRows(columns, f1, l1);
    second_.limitRows(columns, f2, l2);
    if (f1 > l1) f1 = f2, l1 = l2;
    if (f2 > l2) f2 = f1, l2 = l1;
    first = std::min(f1, f2), last = std::max(l1, l2);
    return;
  }
  // Up to half a turn: the directions between the rays, a convex wedge. Its
  // part over the columns is unbounded up or down when it holds that
  // direction; otherwise it reaches no further than the centre or the
  // points where the rays leave the columns.
  const Vec end = half_ ? Vec{-start_.x, -start_.y} : end_;
  auto holds = [&](Vec v) { return turn(start_, v) >= 0 && turn(v, end) >= 0; };
  const int64_t leftX = doubledCentre(columns.first) - centre_.x, rightX = doubledCentre(columns.last) - centre_.x;
  // The ray's height where it leaves the columns, over its run there: y / x.
  auto leaves = [&](Vec d, Wide& y, int64_t& x) {
    if (d.x == 0) return y = 0, x = 1, void();
    const int64_t reach = d.x > 0 ? rightX : leftX;
    y = static_cast<Wide>(d.y) * reach, x = d.x;
    if (x < 0) y = -y, x = -x;
  };
  Wide ys, ye;
  int64_t xs, xe;
  leaves(start_, ys, xs);
  leaves(end, ye, xe);
  if (!holds({0, 1})) {
    const Wide lowest = std::max<Wide>({0, floorDivWide(ys, xs), floorDivWide(ye, xe)});
    last = std::min(last, lastPixelAtOrBefore(clampToFar(centre_.y + lowest)));
  }
  if (!holds({0, -1})) {
    const Wide highest = std::min<Wide>({0, -floorDivWide(-ys, xs), -floorDivWide(-ye, xe)});
    first = std::max(first, firstPixelAtOrAfter(clampToFar(centre_.y + highest)));
  }
}

}  // namespace gdi::raster

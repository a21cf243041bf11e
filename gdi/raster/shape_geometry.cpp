/*
 * Turns a shape's parameters into what painting needs: the box's cover, the pixels where an arc
 * ends, the points closing a chord or pie, and the interior's runs. BoxGeometry comes first, as
 * closingLines and InteriorRows read its end pixels.
 */
#include "gdi/raster/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace gdi::raster {

Corners cornersOf(const ShapeParams& s, int64_t boxW, int64_t boxH) {
  switch (s.kind) {
    case ShapeKind::Rectangle: return {0, 0};
    case ShapeKind::RoundRect: return {s.cornerW, s.cornerH};
    default: return {boxW, boxH};
  }
}

BoxGeometry::BoxGeometry(const ShapeParams& s, int64_t l, int64_t t, int64_t r, int64_t b)
    : left(l), top(t), right(r), bottom(b) {
  const Corners c = cornersOf(s, r - l, b - t);
  cover = RoundBox::covering(l, t, r, b, c.w, c.h);
  // Doubled, so a centre between two pixels stays whole: a box from 0 to 10 has its centre at 10,
  // the edge between columns 4 and 5.
  centre = {l + r, t + b};
  if (!isCurved(s.kind)) return;
  start = {doubledCentre(s.startX) - centre.x, doubledCentre(s.startY) - centre.y};
  end = {doubledCentre(s.endX) - centre.x, doubledCentre(s.endY) - centre.y};
  startPixel = arcEnd(start);
  endPixel = arcEnd(end);
  centrePixel = {lastPixelAtOrBefore(centre.x), lastPixelAtOrBefore(centre.y)};
}

Pixel BoxGeometry::arcEnd(Vec d) const {
  if (d.x == 0 && d.y == 0) d = {1, 0};
  // Half axes to the outermost pixels' centres: 9 doubled units for a box from 0 to 10, so a ray
  // to the right ends at 10 + 9 = 19, which floors to pixel 9.
  const long double a = static_cast<long double>(right - left - 1), b = static_cast<long double>(bottom - top - 1);
  auto term = [](long double v, long double axis) {
    if (v == 0) return 0.0L;
    // A box one pixel across has an axis of 0; the infinity makes t 0 below, which puts the end at
    // the centre.
    return axis == 0 ? INFINITY : (v / axis) * (v / axis);
  };
  const long double q = term(d.x, a) + term(d.y, b);
  const long double t = (q > 0 && std::isfinite(q)) ? 1.0L / std::sqrt(q) : 0.0L;
  auto toPixel = [](long double doubled) {
    const long double p = std::floor(std::clamp(doubled, -1e15L, 1e15L) / 2);
    return static_cast<int64_t>(p);
  };
  return {toPixel(centre.x + t * d.x), toPixel(centre.y + t * d.y)};
}

// The path starts where the counter-clockwise arc ends, so a dash pattern can run on into it.
int closingLines(const ShapeParams& s, const BoxGeometry& g, Pixel (&points)[3]) {
  if (s.kind == ShapeKind::Chord) {
    points[0] = g.endPixel, points[1] = g.startPixel;
    return 2;
  }
  if (s.kind == ShapeKind::Pie) {
    points[0] = g.endPixel, points[1] = g.centrePixel, points[2] = g.startPixel;
    return 3;
  }
  return 0;
}

InteriorRows::InteriorRows(const ShapeParams& s, const BoxGeometry& region, int64_t width)
    : columns_{region.left, region.right - 1}, visible_(intersect(columns_, {0, width - 1})) {
  if (s.kind == ShapeKind::Pie) sector_ = region.sector();
  if (s.kind == ShapeKind::Chord) {
    chord_ = true;
    const Vec from{doubledCentre(region.endPixel.x), doubledCentre(region.endPixel.y)};
    const Vec to{doubledCentre(region.startPixel.x), doubledCentre(region.startPixel.y)};
    // Taken from the arc's end back to its start, the line has the arc's side on its left.
    side_ = HalfPlaneRows(HalfPlane::leftOf(from, {to.x - from.x, to.y - from.y}));
  }
}

int InteriorRows::row(int64_t y, const ColumnRange* sectorRuns, int sectorCount, RoundBoxRows& box,
                      ColumnRange out[2]) {
  // The chord's side steps on every row, so it never needs a division.
  const ColumnRange side = chord_ ? intersect(visible_, side_.row(y)) : visible_;
  if (side.empty()) return 0;
  ColumnRange cut[2];
  const int k = clipToSector(side, sectorRuns, sectorCount, cut);
  // Nothing left of the row, so the box's lookup is saved.
  if (k == 0) return 0;
  return clipToSector(box.row(y), cut, k, out);
}

}  // namespace gdi::raster

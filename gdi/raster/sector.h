#pragma once
// Angular limits of arcs, chords and pies, decided per row: a half-plane
// meets a row in one run of columns, a sector (two half-planes through the
// centre) in at most two.
#include <algorithm>
#include <cstdint>

#include "gdi/raster/geometry.h"

namespace gdi::raster {

// Doubled points and directions, as in geometry.h.
struct Vec {
  int64_t x = 0, y = 0;
};

// The points with a * X + b * Y + c >= 0.
struct HalfPlane {
  int64_t a = 0, b = 0;
  Wide c = 0;
  // The half-plane to the left of the line from p towards p + d, as one sees
  // it on the screen going that way counter-clockwise (y grows downward).
  static HalfPlane leftOf(Vec p, Vec d);
};

// A half-plane's runs row by row. The bound on row y is a quotient of
// b * (2y + 1) + c by |a|; one row up or down adds a constant to that
// quotient and its remainder, so a walk along the rows divides only once.
class HalfPlaneRows {
 public:
  HalfPlaneRows() = default;  // the whole plane
  explicit HalfPlaneRows(const HalfPlane& h);
  // Cheapest when y is the last row asked for or next to it.
  ColumnRange row(int64_t y) {
    if (y == y_) return run_;
    if (y == y_ + 1 && steps_ > 0) {
      r_ += stepR_;
      if (r_ >= divisor_) r_ -= divisor_, ++q_;
      q_ += stepQ_;
      --steps_;
    } else if (y == y_ - 1 && steps_ > 0) {
      r_ -= stepR_;
      if (r_ < 0) r_ += divisor_, --q_;
      q_ -= stepQ_;
      --steps_;
    } else {
      seek(y);
    }
    y_ = y;
    const ColumnRange r = run();  // handed back from registers, not reloaded
    run_ = r;
    return r;
  }
  // Narrows [first, last] to the rows on which the half-plane meets the
  // given pixel columns.
  void limitRows(ColumnRange columns, int64_t& first, int64_t& last) const;

 private:
  void seek(int64_t y);
  // a * X + rest >= 0 with q = floor(rest / |a|): X >= -q when a > 0, X <= q
  // when a < 0; with a = 0, q is rest itself.
  ColumnRange run() const {
    if (sign_ > 0) return {firstPixelAtOrAfter(std::clamp(-q_, kFarLeft, kFarRight)), kFarRight};
    if (sign_ < 0) return {kFarLeft, lastPixelAtOrBefore(std::clamp(q_, kFarLeft, kFarRight))};
    return q_ >= 0 ? ColumnRange{kFarLeft, kFarRight} : ColumnRange{};
  }

  int64_t sign_ = 0;  // of a: which side of the bound the run lies
  Wide c_ = 0;
  int64_t b_ = 0;
  int64_t divisor_ = 1;            // |a|, or 1 when a is 0 and the sign of b * Y + c decides
  int64_t stepQ_ = 0, stepR_ = 0;  // 2b = stepQ * divisor + stepR, 0 <= stepR < divisor
  // On row y_: b * (2y + 1) + c = q * divisor + r, 0 <= r < divisor. The
  // quotient is held in 64 bits for as many steps as it surely fits; far
  // beyond any column it stands clamped, and each row divides afresh.
  int64_t y_ = 0;
  int64_t q_ = 0, r_ = 0;
  int64_t steps_ = INT64_MAX;  // the whole plane's quotient never moves
  ColumnRange run_{kFarLeft, kFarRight};
};

// Directions from `centre` counter-clockwise from `start` to `end`, both
// rays included. Equal directions give the whole plane.
class Sector {
 public:
  Sector() = default;  // the whole plane
  Sector(Vec centre, Vec start, Vec end);
  bool whole() const { return whole_; }
  // Up to two runs of columns on row y, left to right; returns how many.
  // Rows asked for in turn, up or down, cost no division.
  int row(int64_t y, ColumnRange out[2]) {
    if (whole_) {
      out[0] = {kFarLeft, kFarRight};
      return 1;
    }
    const ColumnRange a = first_.row(y);
    if (half_) return a.empty() ? 0 : (out[0] = a, 1);
    if (!both_) return either(a, second_.row(y), out);
    out[0] = intersect(a, second_.row(y));
    return out[0].empty() ? 0 : 1;
  }
  // Narrows [first, last] to the rows on which the sector meets the given
  // pixel columns, the centre among them.
  void limitRows(ColumnRange columns, int64_t& first, int64_t& last) const;

 private:
  static int either(ColumnRange a, ColumnRange b, ColumnRange out[2]);

  bool whole_ = true;
  bool both_ = true;  // inside both half-planes (sweep up to 180 degrees), else either
  bool half_ = false;  // exactly half round: the first half-plane alone
  Vec centre_, start_, end_;
  HalfPlaneRows first_, second_;
};

// Keeps the parts of `run` inside the sector's runs; returns how many (<= 2).
inline int clipToSector(ColumnRange run, const ColumnRange* sectorRuns, int sectorCount, ColumnRange out[2]) {
  int n = 0;
  for (int i = 0; i < sectorCount; ++i) {
    const ColumnRange part = intersect(run, sectorRuns[i]);
    if (!part.empty()) out[n++] = part;
  }
  return n;
}

}  // namespace gdi::raster

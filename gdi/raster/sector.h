#pragma once
// Angular limits of arcs, chords and pies, decided per row: a half-plane
// meets a row in one run of columns, a sector (two half-planes through the
// centre) in at most two.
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
  ColumnRange row(int64_t y) const;
};

// Directions from `centre` counter-clockwise from `start` to `end`, both
// rays included. Equal directions give the whole plane.
class Sector {
 public:
  Sector() = default;  // the whole plane
  Sector(Vec centre, Vec start, Vec end);
  bool whole() const { return whole_; }
  // Up to two runs of columns on row y, left to right; returns how many.
  int row(int64_t y, ColumnRange out[2]) const;

 private:
  bool whole_ = true;
  bool both_ = true;  // inside both half-planes (sweep up to 180 degrees), else either
  HalfPlane first_, second_;
};

// Keeps the parts of `run` inside the sector's runs; returns how many (<= 2).
int clipToSector(ColumnRange run, const ColumnRange* sectorRuns, int sectorCount, ColumnRange out[2]);

}  // namespace gdi::raster

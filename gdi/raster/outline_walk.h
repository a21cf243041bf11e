#pragma once
// The one-pixel outline of a round box in path order, counter-clockwise from
// its rightmost point, for pens whose dash pattern must follow the outline.
// Rows are limited to a range, so the cost is bounded by the caller.
#include <algorithm>
#include <cstdint>

#include "gdi/raster/round_box.h"
#include "gdi/raster/sector.h"

namespace gdi::raster {

// A stretch of outline pixels on one row, in path order: pixel i is
// (xFirst + i * dx, y); inSector tells whether they belong to the arc.
struct OutlineRun {
  int64_t y, xFirst, count;
  int32_t dx;
  bool inSector;
};

template <class Emit>
void walkOutline(const RoundBox& box, Sector& sector, int64_t firstRow, int64_t lastRow, Emit&& emit) {
  // Rows with 2y + 1 <= cy are the upper half: the path crosses them going
  // left (right side, going up) and going left again (left side, going down).
  const int64_t lastUpper = lastPixelAtOrBefore(box.cy);
  RoundBoxRows rows(box);
  auto piece = [&](int64_t y, ColumnRange run, bool leftward) {
    if (run.empty()) return;
    ColumnRange sectorRuns[2], inside[2];
    const int sectorCount = sector.row(y, sectorRuns);
    const int n = clipToSector(run, sectorRuns, sectorCount, inside);
    // Alternating pieces left to right: out, in, out, in, out.
    OutlineRun parts[5];
    int count = 0;
    int64_t x = run.first;
    for (int i = 0; i < n; ++i) {
      if (inside[i].first > x) parts[count++] = {y, x, inside[i].first - x, 1, false};
      parts[count++] = {y, inside[i].first, inside[i].last - inside[i].first + 1, 1, true};
      x = inside[i].last + 1;
    }
    if (x <= run.last) parts[count++] = {y, x, run.last - x + 1, 1, false};
    if (!leftward) {
      for (int i = 0; i < count; ++i) emit(parts[i]);
      return;
    }
    for (int i = count - 1; i >= 0; --i) {
      OutlineRun r = parts[i];
      r.xFirst = r.xFirst + r.count - 1;
      r.dx = -1;
      emit(r);
    }
  };
  for (int64_t y = std::min(lastUpper, lastRow); y >= firstRow; --y) piece(y, rows.outline(y).right, true);
  for (int64_t y = firstRow; y <= lastRow; ++y) piece(y, rows.outline(y).left, y <= lastUpper);
  for (int64_t y = lastRow; y > lastUpper && y >= firstRow; --y) piece(y, rows.outline(y).right, false);
}

}  // namespace gdi::raster

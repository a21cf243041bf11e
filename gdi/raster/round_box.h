#pragma once
// A box with elliptic corners, the one shape behind rectangles, rounded
// rectangles and ellipses (corners as large as the box). Rows are answered
// one at a time, so the cost of a shape is the rows it covers on the bitmap,
// never its size.
#include <algorithm>
#include <cstdint>

#include "gdi/raster/geometry.h"

namespace gdi::raster {

struct RoundBox {
  int64_t cx = 0, cy = 0;        // centre, doubled
  int64_t halfW = 0, halfH = 0;  // half extents, doubled
  int64_t ra = 0, rb = 0;        // corner semi-axes, doubled; ra <= halfW, rb <= halfH
  // A pixel is inside when its centre, moved up to this far towards the
  // centre on each axis, is inside the outline.
  int64_t tolerance = 0;

  // The pixels of the box [left, right) x [top, bottom) with corner ellipses
  // of the given size (clamped to the box): those the line through the
  // outermost pixel centres passes within half a pixel of, so an ellipse
  // touches all four sides of its box however narrow it is.
  static RoundBox covering(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerW, int64_t cornerH);
  // The line a pen of the given width follows around that box, widened by
  // `grow` doubled units (negative shrinks; corners never go below zero).
  static RoundBox penPath(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t cornerW, int64_t cornerH,
                          int32_t penWidth, int64_t grow);

  bool empty() const { return halfW < 0 || halfH < 0; }
  int64_t firstRow() const { return firstPixelAtOrAfter(cy - halfH - tolerance); }
  int64_t lastRow() const { return lastPixelAtOrBefore(cy + halfH + tolerance); }
  // The pixel columns inside on row y (empty outside the shape).
  ColumnRange row(int64_t y) const {
    int64_t near = -1;
    return row(y, near);
  }
  // The same, `near` the half-width of a corner's row close by (negative
  // for none), which becomes this row's: a walk along the rows finds each
  // from the last in a step or two.
  ColumnRange row(int64_t y, int64_t& near) const;
};

// The one-pixel outline of a shape: on each row the pixels of the shape that
// have a 4-neighbour outside it. Left and right pieces are split at the
// centre where the row has no interior.
struct OutlineRow {
  ColumnRange left, right;
  ColumnRange interior;
};
// From the rows above, at and below y. Inline: it runs on every row of a
// shape, and its result is best kept in registers.
inline OutlineRow outlineFrom(const RoundBox& box, ColumnRange above, ColumnRange here, ColumnRange below) {
  OutlineRow out;
  if (here.empty()) return out;
  ColumnRange inside{here.first + 1, here.last - 1};
  inside = intersect(intersect(inside, above), below);
  if (above.empty() || below.empty()) inside = {};
  out.interior = inside;
  if (!inside.empty()) {
    out.left = {here.first, inside.first - 1};
    out.right = {inside.last + 1, here.last};
    return out;
  }
  const int64_t middle = lastPixelAtOrBefore(box.cx);  // the centre column goes left
  out.left = {here.first, std::min(here.last, middle)};
  out.right = {std::max(here.first, middle + 1), here.last};
  return out;
}

// A box's rows for a caller going row by row, up or down: the last few are
// kept, so each step works out one new row, not the three an outline needs.
class RoundBoxRows {
 public:
  explicit RoundBoxRows(const RoundBox& box) : box_(box) {}
  const RoundBox& box() const { return box_; }
  ColumnRange row(int64_t y) {
    Slot& s = slots_[y & 3];
    if (s.y == y) return s.row;
    // Handed back from registers: reading the slot just written would stall.
    const ColumnRange r = box_.row(y, near_);
    s = {y, r};
    return r;
  }
  OutlineRow outline(int64_t y) { return outlineFrom(box_, row(y - 1), row(y), row(y + 1)); }

 private:
  struct Slot {
    int64_t y;
    ColumnRange row;
  };
  static constexpr int64_t kNoRow = INT64_MIN;  // far from any row a box has
  RoundBox box_;
  int64_t near_ = -1;
  Slot slots_[4] = {{kNoRow, {}}, {kNoRow, {}}, {kNoRow, {}}, {kNoRow, {}}};
};

}  // namespace gdi::raster

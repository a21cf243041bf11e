#pragma once
// A box with elliptic corners, the one shape behind rectangles, rounded
// rectangles and ellipses (corners as large as the box). Rows are answered
// one at a time, so the cost of a shape is the rows it covers on the bitmap,
// never its size.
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
  ColumnRange row(int64_t y) const;
};

// The one-pixel outline of a shape: on each row the pixels of the shape that
// have a 4-neighbour outside it. Left and right pieces are split at the
// centre where the row has no interior.
struct OutlineRow {
  ColumnRange left, right;
  ColumnRange interior;
};
OutlineRow outlineRow(const RoundBox& box, int64_t y);
// The same from the rows above, at and below y, for callers that roll them.
OutlineRow outlineFrom(const RoundBox& box, ColumnRange above, ColumnRange here, ColumnRange below);

}  // namespace gdi::raster

/*
 * Expands a pen style into a per-pixel on/off table, which strokeRun then indexes by position
 * along the path.
 */
#include "gdi/raster/pen_stroke.h"

namespace gdi::raster {

DashPattern dashPattern(PenStyle style) {
  // Run lengths of each style, starting with a dash.
  static constexpr int kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6}, kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  const int* runs = nullptr;
  int count = 0;
  switch (style) {
    case PenStyle::Dash: runs = kDash, count = 2; break;
    case PenStyle::Dot: runs = kDot, count = 2; break;
    case PenStyle::DashDot: runs = kDashDot, count = 4; break;
    case PenStyle::DashDotDot: runs = kDashDotDot, count = 6; break;
    // Period 0 makes other styles solid.
    default: return {};
  }
  DashPattern p;
  for (int i = 0; i < count; ++i) {
    // The period doubles as write index; run totals must not exceed the table's 24 entries.
    for (int k = 0; k < runs[i]; ++k) p.on[p.period++] = (i % 2) == 0;
  }
  return p;
}

}  // namespace gdi::raster

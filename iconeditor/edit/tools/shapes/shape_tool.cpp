/*
 * Turns a press, some moves and a release into one shape. The two points stay in client
 * coordinates, snapped to the grid, for as long as the mouse drags; only release converts them to
 * icon pixels and draws into the planes. The rubber band is inverted onto the window, so each
 * drawing must be undone by a second one with the same points before either point changes.
 */
#include "iconeditor/edit/tools/shapes/shape_tool.h"

#include <algorithm>

#include "iconeditor/edit/icon_drawing.h"

namespace icon::edit {

namespace {
// Division rounding towards minus infinity, for points left of the grid.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

gdi::Point ShapeTool::snap(const EditLayout& layout, gdi::Point point) const {
  const int cell = std::max(1, layout.cellSize);
  // Lines join the centres of the cells under the mouse; the other shapes
  // take the nearest grid line, halves rounding up.
  auto snapped = [&](int p, int origin) {
    // With cell 10 and origin 0, a point at 14 lies in cell 1 and gives 10 + 5 = 15.
    if (joinsCellCentres()) return cell * floorDiv(p - origin, cell) + origin + cell / 2;
    return cell * floorDiv(2 * (p - origin) + cell, 2 * cell) + origin;
  };
  return {snapped(point.x, layout.grid.left), snapped(point.y, layout.grid.top)};
}

gdi::Point ShapeTool::toPixel(const EditLayout& layout, gdi::Point point) const {
  const int cell = std::max(1, layout.cellSize);
  // 32 cells are numbered 0..31, but the lines around them 0..32.
  const int last = joinsCellCentres() ? 31 : 32;
  auto convert = [&](int p, int origin) { return std::clamp(floorDiv(p - origin, cell), 0, last); };
  return {convert(point.x, layout.grid.left), convert(point.y, layout.grid.top)};
}

void ShapeTool::invertBand(ToolContext& context) {
  gdi::DeviceContext& dc = context.windowSurface();
  const gdi::Rop2 oldRop = dc.setRop2(gdi::Rop2::Not);
  const gdi::Pen oldPen = dc.setPen({gdi::PenStyle::Solid, 1, gdi::rgb(0, 0, 0)});
  const gdi::Brush oldBrush = dc.setBrush(gdi::Brush::null());
  // Drops what was marked before, so that the area reported below is this outline's own.
  dc.takeDirty();
  outline(dc, start_, current_);
  context.surfaceChanged(dc.takeDirty());
  dc.setBrush(oldBrush);
  dc.setPen(oldPen);
  dc.setRop2(oldRop);
}

void ShapeTool::press(ToolContext& context, gdi::Point point, int drawIndex) {
  // A second button pressed during a drag must not move start_, or the band on the window could no
  // longer be erased.
  if (dragging_) return;
  dragging_ = true;
  drawIndex_ = drawIndex;
  start_ = current_ = snap(context.layout(), point);
  context.confineCursor(&context.layout().grid);
  invertBand(context);
}

void ShapeTool::drag(ToolContext& context, gdi::Point point, int /*drawIndex*/) {
  if (!dragging_) return;
  const EditLayout& layout = context.layout();
  gdi::Point next = snap(layout, point);
  const int limitX = joinsCellCentres() ? layout.grid.right - layout.cellSize / 2 - 1 : layout.grid.right - 1;
  const int limitY = joinsCellCentres() ? layout.grid.bottom - layout.cellSize / 2 - 1 : layout.grid.bottom - 1;
  next.x = std::min(next.x, limitX);
  next.y = std::min(next.y, limitY);
  // Moves that snap to the same place need no redraw.
  if (next == current_) return;
  invertBand(context);  // erase at the old place
  current_ = next;
  invertBand(context);
}

void ShapeTool::release(ToolContext& context, gdi::Point point) {
  if (!dragging_) return;
  // The release ends the shape where it happens, as a last move would.
  drag(context, point, drawIndex_);
  // Erases the band while start_ and current_ still hold the points it was drawn with.
  invertBand(context);
  dragging_ = false;
  const gdi::Point a = toPixel(context.layout(), start_);
  const gdi::Point b = toPixel(context.layout(), current_);
  DrawOnPlanes(context.document().continueChange(), drawIndex_, filled(),
               [&](gdi::DeviceContext& dc) { finalShape(dc, a, b); });
  context.confineCursor(nullptr);
  context.document().setDirty(true);
  context.imageChanged();
}

}  // namespace icon::edit

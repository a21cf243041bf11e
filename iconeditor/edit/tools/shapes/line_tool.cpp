#include "iconeditor/edit/tools/shapes/line_tool.h"

namespace icon::edit {

void LineTool::outline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const {
  dc.moveTo(a.x, a.y);
  dc.lineTo(b.x, b.y);
}

void LineTool::finalShape(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const {
  // LineTo leaves out its last point: drawn both ways, the line has both ends.
  outline(dc, a, b);
  outline(dc, b, a);
  // A line that starts and ends in one cell draws nothing either way: it is that pixel.
  if (a == b) dc.setPixel(a.x, a.y, dc.pen().color);
}

}  // namespace icon::edit

/*
 * Stamps a square at the pixel under the mouse. A press is treated as the first step of a drag, so
 * a click without movement also paints.
 */
#include "iconeditor/edit/tools/pens/pen_tool.h"

#include "iconeditor/edit/icon_drawing.h"

namespace icon::edit {

void PenTool::press(ToolContext& context, gdi::Point point, int drawIndex) { drag(context, point, drawIndex); }

void PenTool::drag(ToolContext& context, gdi::Point point, int drawIndex) {
  const gdi::Point pixel = PixelAt(context.layout(), point);
  // Radius 0 paints one pixel, radius 1 a 3 x 3 square.
  PaintSquare(context.document().continueChange(), pixel.x, pixel.y, radius_, drawIndex);
  context.document().setDirty(true);
  context.imageChanged();
}

}  // namespace icon::edit

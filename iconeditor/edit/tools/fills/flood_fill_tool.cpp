/*
 * Maps a click to an icon pixel and fills from there; press asks for the connected region, while a
 * derived tool can pass true to reach the whole image.
 */
#include "iconeditor/edit/tools/fills/flood_fill_tool.h"

#include "iconeditor/edit/icon_drawing.h"

namespace icon::edit {

void FloodFillTool::press(ToolContext& context, gdi::Point point, int drawIndex) {
  fill(context, point, drawIndex, false);
}

void FloodFillTool::fill(ToolContext& context, gdi::Point point, int drawIndex, bool replaceAll) {
  const gdi::Point pixel = PixelAt(context.layout(), point);
  context.setBusy(true);
  if (FillRegion(context.document().continueChange(), pixel.x, pixel.y, drawIndex, replaceAll)) {
    context.document().setDirty(true);
    context.imageChanged();
  }
  // Reached whether or not pixels changed, so the busy state always ends.
  context.setBusy(false);
}

}  // namespace icon::edit

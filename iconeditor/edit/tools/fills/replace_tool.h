#pragma once
// Replace: every pixel of the image with the clicked pixel's pair.
#include "iconeditor/edit/tools/fills/flood_fill_tool.h"

namespace icon::edit {

class ReplaceTool : public FloodFillTool {
 public:
  void press(ToolContext& context, gdi::Point point, int drawIndex) override { fill(context, point, drawIndex, true); }
};

}  // namespace icon::edit

#pragma once
// Flood fill: the 4-connected region of the pixel's colour and mask pair.
#include "iconeditor/edit/tools/tool.h"

namespace icon::edit {

class FloodFillTool : public Tool {
 public:
  void press(ToolContext& context, gdi::Point point, int drawIndex) override;

 protected:
  // Both fills share everything but how far the new colour reaches.
  void fill(ToolContext& context, gdi::Point point, int drawIndex, bool replaceAll);
};

}  // namespace icon::edit

#pragma once
// The pens: squares of 1, 3 or 5 pixels, painted wherever the mouse goes
// with a button held.
#include "iconeditor/edit/tools/tool.h"

namespace icon::edit {

class PenTool : public Tool {
 public:
  explicit PenTool(int radius) : radius_(radius) {}
  int radius() const { return radius_; }
  void press(ToolContext& context, gdi::Point point, int drawIndex) override;
  void drag(ToolContext& context, gdi::Point point, int drawIndex) override;

 private:
  int radius_;
};

}  // namespace icon::edit

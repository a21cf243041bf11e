#pragma once
// Ellipses in the box between two grid lines, as an outline or filled.
#include "iconeditor/edit/tools/shapes/shape_tool.h"

namespace icon::edit {

class EllipseTool : public ShapeTool {
 public:
  explicit EllipseTool(bool filled) : filled_(filled) {}

 protected:
  void outline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const override { dc.ellipse(a.x, a.y, b.x, b.y); }
  bool filled() const override { return filled_; }

 private:
  bool filled_;
};

}  // namespace icon::edit

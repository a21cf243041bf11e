#pragma once
// Straight lines between cell centres, both end pixels included.
#include "iconeditor/edit/tools/shapes/shape_tool.h"

namespace icon::edit {

class LineTool : public ShapeTool {
 protected:
  void outline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const override;
  void finalShape(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const override;
  bool joinsCellCentres() const override { return true; }
};

}  // namespace icon::edit

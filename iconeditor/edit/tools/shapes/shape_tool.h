#pragma once
// The shapes drawn by dragging: the press and every move snap to the grid
// lines, an inverting rubber band follows the mouse, and the release draws
// the shape into both planes through the raster engine.
#include "iconeditor/edit/tools/tool.h"

namespace icon::edit {

class ShapeTool : public Tool {
 public:
  void press(ToolContext& context, gdi::Point point, int drawIndex) override;
  void drag(ToolContext& context, gdi::Point point, int drawIndex) override;
  void release(ToolContext& context, gdi::Point point) override;
  bool dragging() const override { return dragging_; }
  bool isShape() const override { return true; }

 protected:
  // The outline between two corners (or ends), on the window or on a plane.
  virtual void outline(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const = 0;
  // The shape as it goes into the planes; the outline unless a shape says otherwise.
  virtual void finalShape(gdi::DeviceContext& dc, gdi::Point a, gdi::Point b) const { outline(dc, a, b); }
  virtual bool filled() const { return false; }
  // Lines join cell centres rather than grid lines.
  virtual bool joinsCellCentres() const { return false; }

 private:
  gdi::Point snap(const EditLayout& layout, gdi::Point point) const;
  void invertBand(ToolContext& context);
  gdi::Point toPixel(const EditLayout& layout, gdi::Point point) const;

  bool dragging_ = false;
  int drawIndex_ = 0;
  gdi::Point start_, current_;
};

}  // namespace icon::edit

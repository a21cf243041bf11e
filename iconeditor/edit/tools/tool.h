#pragma once
// A drawing tool of the Edit window. The editor has already taken the undo
// snapshot when press() is called; tools change the working image through
// the context and say when the grid must be shown again.
#include "gdi/device_context.h"
#include "iconeditor/edit/edit_document.h"
#include "iconeditor/edit/edit_layout.h"

namespace icon::edit {

class ToolContext {
 public:
  virtual ~ToolContext() = default;
  virtual EditDocument& document() = 0;
  virtual const EditLayout& layout() const = 0;
  // The window's picture, for rubber bands drawn straight onto it.
  virtual gdi::DeviceContext& windowSurface() = 0;
  // Keeps the mouse inside the rectangle (client coordinates); null frees it.
  virtual void confineCursor(const gdi::Rect* area) = 0;
  // The working image changed: show the grid and the preview box again.
  virtual void imageChanged() = 0;
  // The part of the window picture a tool drew on directly.
  virtual void surfaceChanged(const gdi::Rect& area) = 0;
  virtual void setBusy(bool busy) = 0;
};

class Tool {
 public:
  virtual ~Tool() = default;
  // A button went down at a client point inside the grid.
  virtual void press(ToolContext& context, gdi::Point point, int drawIndex) = 0;
  // The mouse moved with a button held (or, for a shape, while it is dragged).
  virtual void drag(ToolContext& /*context*/, gdi::Point /*point*/, int /*drawIndex*/) {}
  virtual void release(ToolContext& /*context*/, gdi::Point /*point*/) {}
  // True between the press and the release of a shape.
  virtual bool dragging() const { return false; }
  virtual bool isShape() const { return false; }
};

// The icon pixel under a client point of the grid.
inline gdi::Point PixelAt(const EditLayout& layout, gdi::Point point) {
  const int cell = layout.cellSize > 0 ? layout.cellSize : 1;
  return {(point.x - layout.grid.left) * 32 / (32 * cell), (point.y - layout.grid.top) * 32 / (32 * cell)};
}

}  // namespace icon::edit

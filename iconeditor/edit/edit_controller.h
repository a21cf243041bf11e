#pragma once
// The Edit window's behaviour apart from any toolkit: the editor state, the
// tools, mouse and keyboard drawing, the edit commands, screen capture and
// the window picture they all show on. The window feeds it input in client
// coordinates and shows its surface.
#include <memory>
#include <optional>

#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "iconeditor/edit/edit_document.h"
#include "iconeditor/edit/edit_host.h"
#include "iconeditor/edit/edit_layout.h"
#include "iconeditor/edit/tools/tool_box.h"
#include "iconeditor/model/commands.h"

namespace icon::edit {

enum class MouseButton { Left, Right };
enum class EditKey { Left, Right, Up, Down, Enter, Space, Escape, Delete, Other };

class EditController : private ToolContext {
 public:
  explicit EditController(EditHost& host);
  ~EditController() override;

  EditDocument& document() override { return document_; }
  const EditDocument& document() const { return document_; }
  const EditLayout& layout() const override { return layout_; }
  const gdi::Bitmap& surface() const { return surface_; }

  void resize(int clientWidth, int clientHeight);

  // Tools and colours.
  int currentTool() const { return currentTool_; }
  // Commands 300..309; anything else is ignored.
  void selectTool(int command);
  int penRadius() const { return penRadius_; }
  bool shapeTool() const { return shapeTool_; }
  bool shapeDrag() const;
  int color(MouseButton button) const { return button == MouseButton::Left ? leftColor_ : rightColor_; }
  int backgroundIndex() const { return backgroundIndex_; }
  void setBackgroundIndex(int index);

  // Undo, the flips and Clear (200..203); false for any other command.
  bool runEditCommand(int command);
  void revert();
  // The working image changed from outside (loaded, saved): show it again.
  void imageChanged() override;

  // Mouse input, in client coordinates.
  void buttonDown(MouseButton button, gdi::Point point);
  void mouseMove(gdi::Point point, bool leftHeld, bool rightHeld);
  void buttonUp(MouseButton button, gdi::Point point);
  void mouseLeft();
  // The window was activated by a click: that click does not draw.
  void activatedByClick() { ignoreNextClick_ = true; }
  // The cursor the window shows at a client point.
  EditCursor cursorAt(gdi::Point point) const;

  // A key went down; false when the editor ignored it.
  bool keyDown(EditKey key, bool shift, bool ctrl);

  // Screen capture (commands 108 and 310).
  void startCapture();
  bool capturing() const { return captureMode_; }

  // Draws the whole window picture again.
  void render();

 private:
  // ToolContext
  gdi::DeviceContext& windowSurface() override { return *surfaceDc_; }
  void confineCursor(const gdi::Rect* area) override { host_.confineCursor(area); }
  void surfaceChanged(const gdi::Rect& area) override { host_.invalidate(area); }
  void setBusy(bool busy) override { host_.setBusy(busy); }

  // Mouse steps.
  void beginTool(gdi::Point point, int drawIndex);
  void pickColor(MouseButton button, gdi::Point point);
  void invertHaloAt(gdi::Point cell);
  void clearHalo();
  // Capture steps.
  void followCapture(gdi::Point point);
  void finishCapture(gdi::Point point);
  bool captureKey(EditKey key, bool ctrl);
  // Keyboard steps.
  gdi::Point snapToCell(gdi::Point point) const;
  void clickAtCursor(MouseButton button);

  // Painting.
  void paintGrid(gdi::DeviceContext& dc);
  void paintPreview(gdi::DeviceContext& dc);
  void paintSwatch(gdi::DeviceContext& dc, const gdi::Rect& area, int drawIndex);
  void paintScreenPattern(gdi::DeviceContext& dc, const gdi::Rect& area, int drawIndex);
  void paintFrames(gdi::DeviceContext& dc);
  void showAll();

  EditHost& host_;
  EditDocument document_;
  EditLayout layout_;
  ToolBox tools_;
  gdi::Bitmap surface_;
  std::unique_ptr<gdi::DeviceContext> surfaceDc_;
  gdi::Bitmap colorStrip_, halo_;

  int currentTool_ = CmdFirstTool;
  int penRadius_ = 0;
  bool shapeTool_ = false;
  bool strokeActive_ = false;
  int leftColor_ = 8;
  int rightColor_ = 0;
  bool captureMode_ = false;  // screen capture; editing otherwise
  bool ignoreNextClick_ = false;
  int backgroundIndex_ = 15;
  // The palette cell marked while a button is held over the strip.
  std::optional<gdi::Point> haloCell_;
};

}  // namespace icon::edit

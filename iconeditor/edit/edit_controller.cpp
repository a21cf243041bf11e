/*
 * Handles sizing, tool choice, the edit commands and the repaints that follow them. Painting goes
 * into surface_ through surfaceDc_, and the host is then told which area to show again. The
 * constructor's resize creates both, so the later methods can use them without a test.
 */
#include "iconeditor/edit/edit_controller.h"

#include "iconeditor/edit/resources/edit_pictures.h"

namespace icon::edit {

EditController::EditController(EditHost& host)
    : host_(host), colorStrip_(LoadEditPicture("colorBMP")), halo_(LoadEditPicture("haloBMP")) {
  resize(0, 0);
}

EditController::~EditController() = default;

void EditController::resize(int clientWidth, int clientHeight) {
  layout_ = ComputeEditLayout(clientWidth, clientHeight);
  // The device context draws on surface_, so it is released before the bitmap is replaced and made
  // anew afterwards. A size of 0 becomes 1, which keeps the surface non-empty.
  surfaceDc_.reset();
  surface_ = gdi::Bitmap(std::max(clientWidth, 1), std::max(clientHeight, 1));
  surfaceDc_ = std::make_unique<gdi::DeviceContext>(surface_);
  haloCell_.reset();
  render();
}

void EditController::selectTool(int command) {
  if (!ToolBox::isTool(command)) return;
  currentTool_ = command;
  // The first three commands set the radius: 300 gives 0, 301 gives 1 and 302 gives 2. Other tools
  // keep the last one.
  penRadius_ = command <= CmdFirstTool + 2 ? command - CmdFirstTool : penRadius_;
  shapeTool_ = tools_.tool(command).isShape();
  host_.toolChanged();
}

bool EditController::shapeDrag() const { return tools_.tool(currentTool_).dragging(); }

void EditController::setBackgroundIndex(int index) {
  if (index < 0 || index > 15) return;
  backgroundIndex_ = index;
  gdi::DeviceContext& dc = *surfaceDc_;
  paintPreview(dc);
  host_.invalidate(layout_.preview);
}

bool EditController::runEditCommand(int command) {
  switch (command) {
    case CmdUndo:
      document_.undo();
      break;
    case CmdHorizFlip:
      document_.flipHorizontal();
      break;
    case CmdVertFlip:
      document_.flipVertical();
      break;
    case CmdClear:
      document_.clear();
      break;
    default:
      return false;
  }
  imageChanged();
  return true;
}

void EditController::revert() {
  document_.revert();
  imageChanged();
}

void EditController::imageChanged() {
  paintGrid(*surfaceDc_);
  paintPreview(*surfaceDc_);
  host_.invalidate(layout_.frameOf(layout_.grid));
  host_.invalidate(layout_.frameOf(layout_.preview));
}

EditCursor EditController::cursorAt(gdi::Point point) const {
  // Capture mode wins over the cursor of the chosen tool, wherever the point is.
  if (captureMode_) return EditCursor::Outline;
  return shapeTool_ && Contains(layout_.grid, point) ? EditCursor::Cross : EditCursor::Arrow;
}

}  // namespace icon::edit

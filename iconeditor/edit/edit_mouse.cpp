// The mouse in the Edit window: drawing on the grid and picking colours
// from the palette strip. Capture mode has its own handling.
#include "iconeditor/edit/edit_controller.h"
#include "iconeditor/model/palettes.h"

namespace icon::edit {

namespace {
constexpr int kPaletteCell = 21;
constexpr int kHaloSide = 19;
}  // namespace

void EditController::buttonDown(MouseButton button, gdi::Point point) {
  if (captureMode_) {
    if (button == MouseButton::Left) finishCapture(point);
    return;
  }
  if (ignoreNextClick_) {
    ignoreNextClick_ = false;
    return;
  }
  if (Contains(layout_.grid, point)) {
    beginTool(point, color(button));
  } else if (Contains(layout_.palette, point)) {
    pickColor(button, point);
  }
  strokeActive_ = false;
}

void EditController::beginTool(gdi::Point point, int drawIndex) {
  Tool& tool = tools_.tool(currentTool_);
  // A press while a shape is dragged finishes nothing and starts nothing.
  if (tool.dragging()) return;
  if (!strokeActive_) document_.beginChange();
  tool.press(*this, point, drawIndex);
}

void EditController::mouseMove(gdi::Point point, bool leftHeld, bool rightHeld) {
  if (captureMode_) {
    followCapture(point);
    return;
  }
  if (!Contains(layout_.palette, point)) clearHalo();
  Tool& tool = tools_.tool(currentTool_);
  if (tool.dragging()) {
    tool.drag(*this, point, 0);
    return;
  }
  if ((leftHeld || rightHeld) && !shapeTool_ && currentTool_ <= CmdFirstTool + 2 &&
      Contains(layout_.grid, point)) {
    strokeActive_ = true;
    tool.drag(*this, point, color(leftHeld ? MouseButton::Left : MouseButton::Right));
  }
}

void EditController::buttonUp(MouseButton /*button*/, gdi::Point point) {
  if (captureMode_) return;
  clearHalo();
  // A stroke ends with its button, so the next one gets its own undo step.
  strokeActive_ = false;
  Tool& tool = tools_.tool(currentTool_);
  if (tool.dragging()) tool.release(*this, point);
}

void EditController::mouseLeft() { clearHalo(); }

void EditController::pickColor(MouseButton button, gdi::Point point) {
  const int x = point.x - layout_.palette.left;
  const int y = point.y - layout_.palette.top;
  clearHalo();
  haloCell_ = gdi::Point{x / kPaletteCell, y / kPaletteCell};
  invertHaloAt(*haloCell_);
  int picked;
  if (x < 8 * kPaletteCell) {
    picked = (y / kPaletteCell) * 8 + x / kPaletteCell;
  } else {
    picked = y > 20 ? InverseColor : ScreenColor;
  }
  int& target = button == MouseButton::Left ? leftColor_ : rightColor_;
  target = picked;
  const gdi::Rect& swatch = button == MouseButton::Left ? layout_.leftSwatch : layout_.rightSwatch;
  paintSwatch(*surfaceDc_, swatch, picked);
  host_.invalidate(layout_.frameOf(swatch));
}

// The halo is inverted on and off, so the same call marks and unmarks.
void EditController::invertHaloAt(gdi::Point cell) {
  const int x = layout_.palette.left + cell.x * kPaletteCell;
  const int y = layout_.palette.top + cell.y * kPaletteCell;
  surfaceDc_->bitBlt(x, y, kHaloSide, kHaloSide, halo_, 0, 0, gdi::SRCINVERT);
  host_.invalidate({x, y, x + kHaloSide, y + kHaloSide});
}

void EditController::clearHalo() {
  if (!haloCell_) return;
  invertHaloAt(*haloCell_);
  haloCell_.reset();
}

}  // namespace icon::edit

// Drawing from the keyboard: the arrows walk the cursor over the grid one
// cell at a time, Enter and Space click, Shift and Ctrl with an arrow draw.
#include <algorithm>

#include "iconeditor/edit/edit_controller.h"
#include "iconeditor/model/palettes.h"

namespace icon::edit {

namespace {
bool isArrow(EditKey key) {
  return key == EditKey::Left || key == EditKey::Right || key == EditKey::Up || key == EditKey::Down;
}

gdi::Point stepped(gdi::Point p, EditKey key, int step) {
  switch (key) {
    case EditKey::Left: return {p.x - step, p.y};
    case EditKey::Right: return {p.x + step, p.y};
    case EditKey::Up: return {p.x, p.y - step};
    case EditKey::Down: return {p.x, p.y + step};
    default: return p;
  }
}
}  // namespace

bool EditController::keyDown(EditKey key, bool shift, bool ctrl) {
  if (key == EditKey::Delete) {
    runEditCommand(CmdClear);
    return true;
  }
  if (captureMode_) return captureKey(key, ctrl);
  const gdi::Point cursor = host_.cursorPosition();
  if (!Contains(layout_.grid, cursor) || layout_.cellSize <= 0) return false;
  if (key == EditKey::Enter || key == EditKey::Space) {
    clickAtCursor(ctrl ? MouseButton::Right : MouseButton::Left);
    return true;
  }
  if (key == EditKey::Escape) {
    beginTool(cursor, ScreenColor);
    strokeActive_ = false;
    return true;
  }
  if (!isArrow(key)) return false;
  const gdi::Point target = snapToCell(stepped(cursor, key, layout_.cellSize));
  host_.setCursorPosition(target);
  // Moving the cursor is a mouse move: a dragged shape follows it.
  mouseMove(target, false, false);
  if (shift) buttonDown(MouseButton::Left, target);
  else if (ctrl) buttonDown(MouseButton::Right, target);
  return true;
}

// The centre of the point's cell, kept on the grid.
gdi::Point EditController::snapToCell(gdi::Point p) const {
  const int cell = layout_.cellSize;
  const int half = cell / 2;
  auto centre = [&](int v, int origin, int end) {
    const int snapped = half + (v - half - origin) / cell * cell + origin;
    return std::clamp(snapped, shapeTool_ ? origin : origin + half, end - half);
  };
  return {centre(p.x, layout_.grid.left, layout_.grid.right), centre(p.y, layout_.grid.top, layout_.grid.bottom)};
}

// Enter and Space: a press, or the release that ends a dragged shape, so
// two presses draw a shape.
void EditController::clickAtCursor(MouseButton button) {
  const gdi::Point cursor = host_.cursorPosition();
  if (shapeDrag()) buttonUp(button, cursor);
  else buttonDown(button, cursor);
}

}  // namespace icon::edit

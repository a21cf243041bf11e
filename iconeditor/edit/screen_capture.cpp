// Screen capture: the grid follows a 32 x 32 area of the screen around the
// cursor until a left click takes it as the new, untitled icon.
#include "iconeditor/edit/edit_controller.h"

namespace icon::edit {

namespace {
constexpr int kHotSpot = 15;  // the area's top-left from the cursor

// A cursor at (100, 80) gives an area from (85, 65) to (116, 96): 15 pixels before the point and
// 16 after it.
gdi::Point areaAround(gdi::Point cursor) { return {cursor.x - kHotSpot, cursor.y - kHotSpot}; }
}  // namespace

// Does nothing while a capture is running. The save question comes before any change, so a refusal
// only releases the button and leaves the current icon in place.
void EditController::startCapture() {
  if (captureMode_) return;
  if (!host_.askSaveChanges()) {
    host_.setCaptureButtonDown(false);
    return;
  }
  host_.setCaptureButtonDown(true);
  host_.makeUntitled();
  host_.setCursorShape(EditCursor::Outline);
  captureMode_ = true;
  host_.captureMouse(true);
  // Shows the first view at once, without waiting for the mouse to move.
  followCapture(host_.cursorPosition());
}

// Draws the enlarged area on the surface only; the document is untouched until finishCapture. A
// grab smaller than the icon is skipped, and the previous view stays.
void EditController::followCapture(gdi::Point point) {
  const gdi::Bitmap area = host_.grabScreen(areaAround(point));
  if (area.width() < kIconSize || area.height() < kIconSize) return;
  surfaceDc_->stretchBlt(layout_.grid.left, layout_.grid.top, layout_.grid.width(), layout_.grid.height(), area, 0, 0,
                         kIconSize, kIconSize, gdi::SRCCOPY);
  host_.invalidate(layout_.grid);
}

// Grabs the screen again at the given point instead of reading back the enlarged view, so the icon
// gets true pixels. Those that read as invalid become black.
void EditController::finishCapture(gdi::Point point) {
  const gdi::Bitmap area = host_.grabScreen(areaAround(point));
  IconImage grabbed;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // Every grabbed pixel is opaque.
      grabbed.setColor(x, y, area.pixel(x, y) == gdi::CLR_INVALID ? gdi::rgb(0, 0, 0) : area.pixel(x, y));
      grabbed.setMaskWhite(x, y, false);
    }
  }
  document_.load(grabbed);
  // The grabbed icon is in no file yet, so it counts as unsaved.
  document_.setDirty(true);
  captureMode_ = false;
  host_.captureMouse(false);
  host_.setCursorShape(EditCursor::Arrow);
  host_.setCaptureButtonDown(false);
  imageChanged();
}

bool EditController::captureKey(EditKey key, bool ctrl) {
  const gdi::Point cursor = host_.cursorPosition();
  switch (key) {
    case EditKey::Left: host_.setCursorPosition({cursor.x - 1, cursor.y}); break;
    case EditKey::Right: host_.setCursorPosition({cursor.x + 1, cursor.y}); break;
    case EditKey::Up: host_.setCursorPosition({cursor.x, cursor.y - 1}); break;
    case EditKey::Down: host_.setCursorPosition({cursor.x, cursor.y + 1}); break;
    case EditKey::Enter:
    case EditKey::Space:
      // Enter and Space go through the same path as a mouse click, with Ctrl standing for the
      // right button. Returning here skips followCapture, which would draw the screen over the
      // grid after the click was handled.
      buttonDown(ctrl ? MouseButton::Right : MouseButton::Left, cursor);
      return true;
    default:
      return false;
  }
  // The position is asked for again, so the view follows where the cursor really ended up.
  followCapture(host_.cursorPosition());
  return true;
}

}  // namespace icon::edit

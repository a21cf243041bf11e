#pragma once
// What the Edit window's logic asks of the window it runs in: showing its
// picture, the mouse cursor and its confinement, the screen for capture, and
// the file questions that belong to the window's file commands.
#include "gdi/bitmap.h"
#include "gdi/types.h"

namespace icon::edit {

enum class EditCursor { Arrow, Cross, Outline };

class EditHost {
 public:
  virtual ~EditHost() = default;
  // Part of the window picture changed and must be shown again.
  virtual void invalidate(const gdi::Rect& area) = 0;
  // The mouse cursor in client coordinates, and moving it there.
  virtual gdi::Point cursorPosition() = 0;
  virtual void setCursorPosition(gdi::Point point) = 0;
  virtual void setCursorShape(EditCursor cursor) = 0;
  // Keeps the mouse inside the area (client coordinates); null frees it.
  virtual void confineCursor(const gdi::Rect* area) = 0;
  virtual void setBusy(bool busy) = 0;
  // All mouse input goes to the window until released (screen capture).
  virtual void captureMouse(bool on) = 0;
  // The 32 x 32 area of the screen whose top-left is at this client point.
  virtual gdi::Bitmap grabScreen(gdi::Point topLeft) = 0;
  // The capture button shown pressed or raised.
  virtual void setCaptureButtonDown(bool down) = 0;
  // The tool buttons show the current tool again.
  virtual void toolChanged() {}
  // The save question and making the icon untitled, which the file commands own.
  virtual bool askSaveChanges() = 0;
  virtual void makeUntitled() = 0;
};

}  // namespace icon::edit

#pragma once
// State of the command library that lives for the whole run: the drawing
// state with its device context on the surface, and the bitmap cache.
#include <memory>

#include "gdi/device_context.h"
#include "interpreter/commands/bitmap_cache.h"
#include "interpreter/core/command_library.h"

namespace interp {

class Interpreter;

// The interpreter's own pen, brush and font; while one is absent the
// context's default applies (black pen, white brush, system font).
struct DrawingState {
  bool hasPen = false, hasBrush = false, hasFont = false;
  gdi::ColorRef textColor = gdi::rgb(0, 0, 0);
};

struct CommandState {
  explicit CommandState(gdi::Bitmap& surface) : dc(surface) {}

  // The one context that draws on the surface; the window shows the surface.
  gdi::DeviceContext dc;
  DrawingState drawing;
  BitmapCache bitmaps;
  // RUN has looked whether the script asks to follow the windows it starts.
  bool followChecked = false;

  gdi::Rect takeDirty() { return dc.takeDirty(); }
};


}  // namespace interp

#pragma once
// The cursor the X server shows now, wherever the pointer is, as XFixes
// reads it (kept apart from Qt: Xlib's macros clash with Qt's names).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace icon::edit::testing {

struct ShownCursor {
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;  // row by row
  bool opaqueAt(int x, int y) const { return (argb[static_cast<size_t>(y * width + x)] >> 24) != 0; }
};

// Of the display in $DISPLAY; all zero when it cannot be read.
ShownCursor ReadShownCursor();

}  // namespace icon::edit::testing

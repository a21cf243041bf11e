#pragma once
// Every top-level window of the kit opens inside the screen's work area
// (the screen less its panels), frame and all. The arithmetic, without a
// toolkit, for every program that places windows (platform/qt/work_area.h
// applies it to Qt windows).

namespace platform {

struct ScreenBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenBox&) const = default;
};

// The window's outer box moved the least distance that puts it inside the
// area; a window larger than the area is shrunk to it when it may be
// resized, else it keeps its size at the area's top-left corner.
ScreenBox keepInside(ScreenBox window, const ScreenBox& area, bool resizable);

}  // namespace platform

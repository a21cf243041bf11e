#pragma once
// The desktop as a user's tools show it: the window manager's list of
// windows (wmctrl), any window by its title (xdotool), outer frames
// (xwininfo and the frame extents).
#include <xcb/xcb.h>

#include <optional>
#include <string>

namespace tavix_test {

// In the window manager's list, by its exact title.
bool listed(const std::string& title);
// Any top-level window of that exact title, shown or not (plain titles only).
std::optional<xcb_window_t> windowTitled(const std::string& title);

struct Frame {
  int x = 0, y = 0, width = 0, height = 0;
};
// The outer frame, window manager's decoration included.
std::optional<Frame> outerFrame(xcb_window_t window);
std::optional<Frame> outerFrame(const std::string& title);
bool isMapped(xcb_window_t window);

}  // namespace tavix_test

/*
 * Answers questions about the X desktop by running command line tools and parsing what they print.
 * A title leads to a window id, and the id to a frame built from the client area and the window
 * manager's extents. Nothing is cached, so callers that wait for a change have to ask again.
 */
#include "tests/interpreter_automation/desktop_looks.h"

#include <cstdio>
#include <sstream>

#include "tests/platform_qt/desktop_test_support.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {

bool listed(const std::string& title) {
  // "0x00800006  0 host Title with blanks"
  std::istringstream out(XvfbDesktop::run("wmctrl -l"));
  for (std::string line; std::getline(out, line);) {
    std::istringstream fields(line);
    std::string id, desktop, host;
    fields >> id >> desktop >> host;
    std::string rest;
    std::getline(fields, rest);
    // Reading the host stops before the blank that separates it from the title. Only that one
    // goes, so a title's own leading blanks still count.
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    if (rest == title) return true;
  }
  return false;
}

std::optional<xcb_window_t> windowTitled(const std::string& title) {
  // The title becomes part of a regular expression inside single quotes; of several matches the
  // first is taken.
  std::istringstream out(XvfbDesktop::run("xdotool search --name '^" + title + "$' 2>/dev/null"));
  unsigned long id = 0;
  if (!(out >> id)) return std::nullopt;
  return static_cast<xcb_window_t>(id);
}

std::optional<Frame> outerFrame(xcb_window_t window) {
  auto x = xwininfoValue(window, "Absolute upper-left X:"), y = xwininfoValue(window, "Absolute upper-left Y:");
  auto w = xwininfoValue(window, "Width:"), h = xwininfoValue(window, "Height:");
  if (!x || !y || !w || !h) return std::nullopt;
  int left = 0, right = 0, top = 0, bottom = 0;
  const std::string extents = xprop(window, "_NET_FRAME_EXTENTS");
  const size_t eq = extents.find('=');
  // Without the property the extents stay 0 and the frame is the client area.
  if (eq != std::string::npos) std::sscanf(extents.c_str() + eq + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom);
  // A client area of 400 x 300 at 105,145 with extents 5, 5, 25, 5 gives 100,120 and 410 x 330.
  return Frame{*x - left, *y - top, *w + left + right, *h + top + bottom};
}

std::optional<Frame> outerFrame(const std::string& title) {
  std::optional<xcb_window_t> window = windowTitled(title);
  return window ? outerFrame(*window) : std::nullopt;
}

bool isMapped(xcb_window_t window) {
  return XvfbDesktop::run("xwininfo -id " + std::to_string(window) + " 2>/dev/null").find("IsViewable") !=
         std::string::npos;
}

}  // namespace tavix_test

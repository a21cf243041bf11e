#pragma once
// The X desktop the desktop tests share (one per test process: the Qt
// application object stays connected to it), and looks at windows the way
// the X tools show them.
#include <sys/types.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>

#include "platform/x11/desktop_windows.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {

// Xvfb with openbox, started on first use; null when it cannot start.
XvfbDesktop* sharedDesktop();

// A number from `xwininfo -id` ("Absolute upper-left X:", "Width:", ...).
std::optional<int> xwininfoValue(xcb_window_t window, const std::string& label);
// `xprop -id WINDOW PROPERTY`, as printed.
std::string xprop(xcb_window_t window, const std::string& property);
// The _NET_WM_PID of the CLIPBOARD selection's owner window, or 0.
pid_t clipboardOwnerPid();
// "x,y widthxheight", for failure messages.
std::string describe(const std::optional<platform::x11::FrameGeometry>& g);
// `xclip -o -selection clipboard [-t TARGET]`.
std::string xclipOut(const std::string& target = "");

}  // namespace tavix_test

/*
 * Lets the desktop tests look at windows and the clipboard from outside the code under test, by
 * running X tools or by opening a separate X connection. These helpers name no display, so they
 * act on the one in the environment, and a desktop must be running before they are called. When a
 * tool or connection fails, they give an empty text, nullopt or 0.
 */
#include "tests/platform_qt/desktop_test_support.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/x11/x_connection.h"

namespace tavix_test {

XvfbDesktop* sharedDesktop() {
  // Built once per process. A failed start is remembered as null, so its message is printed once
  // and later callers don't try again.
  static std::unique_ptr<XvfbDesktop> desktop = [] {
    auto d = std::make_unique<XvfbDesktop>();
    if (!d->start(true)) {
      std::fprintf(stderr, "no test desktop: %s\n", d->whyNot().c_str());
      return std::unique_ptr<XvfbDesktop>();
    }
    return d;
  }();
  return desktop.get();
}

std::optional<int> xwininfoValue(xcb_window_t window, const std::string& label) {
  std::istringstream out(XvfbDesktop::run("xwininfo -id " + std::to_string(window) + " 2>/dev/null"));
  for (std::string line; std::getline(out, line);) {
    const size_t at = line.find(label);
    // atoi skips the blanks after the label, so "Width: 400" gives 400. With no number after the
    // label the result is 0, which still has a value, so callers can also test that a text is
    // there.
    if (at != std::string::npos) return std::atoi(line.c_str() + at + label.size());
  }
  return std::nullopt;
}

std::string xprop(xcb_window_t window, const std::string& property) {
  return XvfbDesktop::run("xprop -id " + std::to_string(window) + " " + property + " 2>/dev/null");
}

pid_t clipboardOwnerPid() {
  auto x = platform::xconn::XConnection::open();
  if (!x) return 0;
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(x->raw(), xcb_get_selection_owner(x->raw(), x->atom("CLIPBOARD")), nullptr);
  const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
  free(reply);
  if (owner == XCB_NONE) return 0;
  std::optional<platform::xconn::Property> pid = x->property(owner, x->atom("_NET_WM_PID"));
  // An owner that states no pid gives 0, just as no owner does.
  if (!pid || pid->items32().empty()) return 0;
  return static_cast<pid_t>(pid->items32()[0]);
}

std::string describe(const std::optional<platform::x11::FrameGeometry>& g) {
  if (!g) return "no geometry";
  return std::to_string(g->x) + "," + std::to_string(g->y) + " " + std::to_string(g->width) + "x" +
         std::to_string(g->height);
}

std::string xclipOut(const std::string& target) {
  // Bounded: a test that holds the clipboard itself cannot answer while it waits.
  return XvfbDesktop::run("timeout 10 xclip -o -selection clipboard" + (target.empty() ? "" : " -t " + target) +
                          " 2>/dev/null");
}

}  // namespace tavix_test

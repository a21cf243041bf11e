#include "tests/support/xvfb_desktop.h"

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace tavix_test {
namespace {

using namespace std::chrono_literals;

// The windows a root property lists (_NET_SUPPORTING_WM_CHECK, _NET_CLIENT_LIST).
std::vector<xcb_window_t> rootWindows(xcb_connection_t* c, xcb_window_t root, const char* property) {
  std::vector<xcb_window_t> out;
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(property), property), nullptr);
  if (!atom) return out;
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
  free(atom);
  if (p) {
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(p));
    out.assign(windows, windows + xcb_get_property_value_length(p) / 4);
  }
  free(p);
  return out;
}

bool hasWmCheck(xcb_connection_t* c, xcb_window_t root) {
  return rootWindows(c, root, "_NET_SUPPORTING_WM_CHECK").size() == 1;
}

bool clientListHas(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
  const std::vector<xcb_window_t> clients = rootWindows(c, root, "_NET_CLIENT_LIST");
  return std::find(clients.begin(), clients.end(), window) != clients.end();
}

}  // namespace

XvfbDesktop::~XvfbDesktop() { stop(); }

bool XvfbDesktop::start(bool withWindowManager, const std::string& screen) {
  if (onPath("Xvfb").empty()) {
    whyNot_ = "Xvfb is not installed";
    return false;
  }
  if (withWindowManager && onPath("openbox").empty()) {
    whyNot_ = "openbox is not installed";
    return false;
  }
  // Xvfb picks a free display itself and writes its number once it listens.
  // Without -noreset it resets when its last client goes and refuses the
  // programs that connect meanwhile, which tests starting one program after
  // another would see now and then.
  int fds[2];
  if (pipe(fds) != 0) return false;
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten",
                                           "tcp", "-noreset"},
                  RunOptions{}, Streams{fds[1], -1});
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (server_->started() && poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    whyNot_ = "Xvfb did not start";
    stop();
    return false;
  }
  display_ = ":" + number;
  if (const char* old = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = old;
  }
  setenv("DISPLAY", display_.c_str(), 1);
  if (withWindowManager) {
    wm_.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, RunOptions{}, Streams{1, -1});
    if (!wm_->started() || !waitForWindowManager()) {
      whyNot_ = "openbox did not come up";
      stop();
      return false;
    }
  }
  return true;
}

bool XvfbDesktop::waitForWindowManager() {
  xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return false;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // openbox names itself before it manages anything, and a window mapped
  // while it is still starting is never managed. Ready means a probe window
  // has been taken into its client list; the probe is mapped afresh until so.
  bool up = waitUntil([&] { return hasWmCheck(c, screen->root); }, 10000);
  if (up) {
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    up = false;
    for (int attempt = 0; attempt < 40 && !up; ++attempt) {
      xcb_unmap_window(c, probe);
      xcb_map_window(c, probe);
      xcb_flush(c);
      up = waitUntil([&] { return clientListHas(c, screen->root, probe); }, 500);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
  }
  xcb_disconnect(c);
  return up;
}

bool XvfbDesktop::windowManagerRunning() { return wm_ && wm_->running(); }

void XvfbDesktop::stopWindowManager() {
  if (wm_) wm_->stop(2s);
  wm_.reset();
}

void XvfbDesktop::stop() {
  stopWindowManager();
  if (server_) server_->stop(2s);  // asked to end, so that it removes its lock file
  server_.reset();
  if (!display_.empty()) {
    if (hadDisplay_) {
      setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    display_.clear();
  }
}

std::string XvfbDesktop::run(const std::string& commandLine, int* status) {
  return shellOutput(commandLine, status);
}

std::optional<XvfbDesktop::Frame> XvfbDesktop::frameOf(const std::string& title) {
  std::string pattern;  // the title, matched whole and as it is
  for (char c : title) {
    if (std::strchr("[]().*+?^$|\\{}", c)) pattern += '\\';
    pattern += c;
  }
  std::string id = run("xdotool search --onlyvisible --name '^" + pattern + "$' 2>/dev/null | head -1");
  while (!id.empty() && id.back() == '\n') id.pop_back();
  if (id.empty()) return std::nullopt;
  const std::string extents = run("xprop -id " + id + " _NET_FRAME_EXTENTS");
  const size_t eq = extents.find('=');
  if (eq == std::string::npos) return std::nullopt;
  std::string numbers = extents.substr(eq + 1);
  for (char& c : numbers)
    if (c == ',') c = ' ';
  int l = 0, r = 0, t = 0, b = 0;
  std::istringstream(numbers) >> l >> r >> t >> b;
  int x = 0, y = 0, w = 0, h = 0;
  std::istringstream info(run("xwininfo -id " + id));
  for (std::string line; std::getline(info, line);) {
    std::istringstream words(line);
    std::string a, b2, c;
    words >> a >> b2;
    if (a == "Absolute" && b2 == "upper-left") {
      words >> c >> c;  // "X:" or "Y:", then the number
      (line.find("X:") != std::string::npos ? x : y) = std::stoi(c);
    } else if (a == "Width:") {
      w = std::stoi(b2);
    } else if (a == "Height:") {
      h = std::stoi(b2);
    }
  }
  return Frame{x - l, y - t, x + w + r, y + h + b};
}

}  // namespace tavix_test

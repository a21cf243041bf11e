#pragma once
// Other programs' top-level windows on X11, by caption: what FindWindow,
// SetActiveWindow, MoveWindow, SetWindowText, ShowWindow, GetActiveWindow and
// WM_CLOSE do to another program's window, done through the window manager
// (EWMH) when one runs and through plain X11 requests otherwise.
//
// Captions here are Windows-1252, as the kit holds them; the window system's
// are converted on the way.
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/x11/frame_extents.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

struct FrameGeometry {
  int x = 0, y = 0, width = 0, height = 0;  // outer frame, root coordinates
};

// The screen's size as the X server reports it (what xdpyinfo shows).
struct ScreenMillimetres {
  int width = 0, height = 0;
};

class DesktopWindows {
 public:
  // Null when there is no display.
  static std::unique_ptr<DesktopWindows> open(const char* displayName = nullptr);
  ~DesktopWindows();

  bool hasWindowManager();
  // The running window manager's name ("Openbox"), empty without one.
  std::string windowManagerName();

  // Managed top-level windows, top of the stacking order first, then the
  // ones we hid (they left the window manager's list but keep their name).
  std::vector<xcb_window_t> topLevels();
  // The first top-level window whose caption equals the text, compared as
  // FindWindow does: without regard to case.
  std::optional<xcb_window_t> find(const std::string& caption);
  std::string caption(xcb_window_t window);
  // The process that says it owns the window (_NET_WM_PID), if it says so.
  std::optional<uint32_t> processId(xcb_window_t window);
  // In the window manager's list of the windows it manages.
  bool isManaged(xcb_window_t window);
  // Mapped, with its ancestors: on the screen.
  bool isViewable(xcb_window_t window);
  std::optional<FrameGeometry> frameGeometry(xcb_window_t window);
  // The window manager says the window is maximized both ways
  // (_NET_WM_STATE), or iconic (WM_STATE).
  bool isMaximized(xcb_window_t window);
  bool isIconic(xcb_window_t window);
  // The window another top-level window stands for (WM_TRANSIENT_FOR: a
  // dialog's or a tool window's main window); none for a main window.
  std::optional<xcb_window_t> transientFor(xcb_window_t window);

  void activate(xcb_window_t window);
  // The frame's sides as the window manager gives them; none without one.
  FrameExtents frameExtents(xcb_window_t window);
  // Asks for the outer frame at x, y with that size; returns the frame's
  // sides it reckoned the client's size with.
  FrameExtents move(xcb_window_t window, int x, int y, int width, int height);
  void setCaption(xcb_window_t window, const std::string& caption);
  // Marks one of our own windows as waiting for input (_TAVIX_WAITING, 1
  // while it waits, 0 else), for tools and tests that act once it is.
  void markWaiting(xcb_window_t window, bool waits);
  void show(xcb_window_t window, int showCommand);
  std::string activeCaption();
  // The window activeCaption names: the window manager's active one, or
  // without one the top-level window holding the input focus; none when
  // there is no such window.
  xcb_window_t activeTopLevel();
  // The window manager's active window (_NET_ACTIVE_WINDOW); none without one.
  xcb_window_t activeWindow();
  bool close(xcb_window_t window);
  // Returns once the X server has acted on every request sent so far (a
  // round trip): a program that asks and ends leaves nothing unsent.
  void sync();

  // None when the server reports no size.
  std::optional<ScreenMillimetres> screenMillimetres() const;

  xconn::XConnection& connection() { return *x_; }

 private:
  explicit DesktopWindows(std::unique_ptr<xconn::XConnection> x);
  bool exists(xcb_window_t window);
  std::vector<xcb_window_t> rootChildrenTopFirst();
  void withdraw(xcb_window_t window);
  void map(xcb_window_t window);
  void sendMessage(xcb_window_t destination, xcb_window_t window, const char* type, uint32_t data0,
                   uint32_t data1 = 0);
  void iconify(xcb_window_t window);
  void setMaximized(xcb_window_t window, bool on);
  void keepFixedSizeAt(xcb_window_t window, int clientWidth, int clientHeight);
  void flush();

  std::unique_ptr<xconn::XConnection> x_;
  xcb_ewmh_connection_t ewmh_{};
  // Windows the kit's programs withdrew carry this property (the hider's pid).
  static constexpr const char* kHiddenMark = "_TAVIX_HIDDEN";
  // The marked windows among the root's children that are not on the screen.
  std::vector<xcb_window_t> hiddenByOthers(const std::vector<xcb_window_t>& children);
  std::vector<xcb_window_t> hidden_;  // withdrawn by us, in the order hidden
};

// Caption comparison of FindWindow: case-insensitive over Windows-1252.
bool captionsEqual(const std::string& a, const std::string& b);

}  // namespace platform::x11

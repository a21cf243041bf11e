#pragma once
// A plain X11 top-level window made with its own connection, for tests that
// act on "another program's" window: it has a caption, takes
// WM_DELETE_WINDOW, and tells whether it was asked to close.
#include <xcb/xcb.h>

#include <string>

namespace tavix_test {

class TestWindow {
 public:
  // displayName null: $DISPLAY.
  explicit TestWindow(const std::string& captionUtf8, const char* displayName = nullptr, int width = 240,
                      int height = 160);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  xcb_window_t id() const { return window_; }
  // Reads what has come; true once WM_DELETE_WINDOW arrived.
  bool askedToClose();

 private:
  xcb_atom_t atom(const char* name);
  xcb_connection_t* conn_;
  xcb_window_t window_ = 0;
  xcb_atom_t protocols_ = 0, deleteWindow_ = 0;
  bool askedToClose_ = false;
};

}  // namespace tavix_test

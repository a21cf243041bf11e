#pragma once
// A private connection to the X server, with the few helpers every xcb user
// in the kit needs: atoms by name, whole properties, and waiting for an event
// with a deadline (xcb itself only blocks forever or polls).
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xconn {

struct EventDeleter {
  void operator()(xcb_generic_event_t* e) const { free(e); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;

struct Property {
  xcb_atom_t type = XCB_NONE;
  uint8_t format = 0;
  std::string bytes;  // format 32 items are kept as native uint32_t
  std::vector<uint32_t> items32() const;
};

class XConnection {
 public:
  // Null when there is no $DISPLAY (or the given name) or it cannot be opened.
  static std::unique_ptr<XConnection> open(const char* displayName = nullptr);
  ~XConnection();
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  xcb_connection_t* raw() const { return conn_; }
  xcb_screen_t* screen() const { return screen_; }
  int screenNumber() const { return screenNumber_; }
  xcb_window_t root() const { return screen_->root; }
  bool broken() const { return xcb_connection_has_error(conn_) != 0; }

  xcb_atom_t atom(std::string_view name);
  std::string atomName(xcb_atom_t atom);

  // The whole property (any type); none when it does not exist.
  std::optional<Property> property(xcb_window_t window, xcb_atom_t name, bool remove = false);

  // An unmapped input-only helper window that gets property changes.
  xcb_window_t createHelperWindow();

  // Server time, got from a property change on the window (ICCCM: never
  // CurrentTime for selection ownership).
  xcb_timestamp_t serverTime(xcb_window_t helperWindow);

  // The next event, waiting until the deadline; null on timeout or when the
  // connection broke.
  Event waitForEvent(std::chrono::steady_clock::time_point deadline);
  // Like waitForEvent without a deadline.
  Event waitForEvent();

  // Largest property payload that fits one ChangeProperty request.
  size_t maxPropertyBytes() const;

 private:
  XConnection(xcb_connection_t* conn, xcb_screen_t* screen, int screenNumber);
  xcb_connection_t* conn_;
  xcb_screen_t* screen_;
  int screenNumber_;
};

// Latin-1 (the STRING type) to and from UTF-8.
std::string latin1ToUtf8(std::string_view latin1);
std::string utf8ToLatin1(std::string_view utf8);

}  // namespace platform::xconn

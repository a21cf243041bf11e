#pragma once
// The pointer as the X server sees it right now, not as far as a client's
// event queue has come: a window activated by a click is told so before the
// click itself arrives. The connection is the caller's (Qt's own, say).
#include <optional>

struct xcb_connection_t;

namespace platform::x11 {

struct PointerState {
  bool buttonHeld = false;  // any of the three buttons
  int x = 0, y = 0;         // on the screen
};

// None when the server does not answer.
std::optional<PointerState> queryPointer(xcb_connection_t* connection);

}  // namespace platform::x11

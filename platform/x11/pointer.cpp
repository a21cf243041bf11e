/*
 * One blocking round trip asks the X server for the pointer against the first screen's root
 * window; a null connection, no screen or no reply gives none.
 */
#include "platform/x11/pointer.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform::x11 {

std::optional<PointerState> queryPointer(xcb_connection_t* connection) {
  if (!connection) return std::nullopt;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return std::nullopt;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  if (!reply) return std::nullopt;
  // Wheel steps, buttons 4 and 5, do not count as held.
  PointerState state{(reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0,
                     reply->root_x, reply->root_y};
  std::free(reply);
  return state;
}

}  // namespace platform::x11

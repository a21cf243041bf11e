/*
 * Asks the X server directly, over Qt's own connection, and waits for the reply. Where a step
 * yields nothing, the default result goes back with known left false.
 */
#include "iconeditor/edit/pointer_buttons.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>

namespace icon::edit {

PointerNow QueryPointer() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return {};
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return {};
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  if (!reply) return {};
  // X reports wheel steps as buttons 4 and 5, so only 1 to 3 count as held.
  PointerNow now{true, (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0,
                 QPoint(reply->root_x, reply->root_y)};
  // The caller owns an xcb reply and must free it.
  std::free(reply);
  return now;
}

}  // namespace icon::edit

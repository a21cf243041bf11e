/*
 * Opens a separate X connection, maps one window on the first screen, and later reads that
 * connection's events to see whether a close was requested. If connecting fails, the constructor
 * stops early and id() stays 0. Nothing reads events in the background, so a close request is
 * noticed only when askedToClose() is called.
 */
#include "tests/platform_qt/test_window.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace tavix_test {

TestWindow::TestWindow(const std::string& captionUtf8, const char* displayName, int width, int height)
    : conn_(xcb_connect(displayName, nullptr)) {
  if (xcb_connection_has_error(conn_)) return;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
  window_ = xcb_generate_id(conn_);
  const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(conn_, XCB_COPY_FROM_PARENT, window_, screen->root, 10, 10, static_cast<uint16_t>(width),
                    static_cast<uint16_t>(height), 1, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  const auto size = static_cast<uint32_t>(captionUtf8.size());
  xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, size,
                      captionUtf8.data());
  xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, size,
                      captionUtf8.data());
  protocols_ = atom("WM_PROTOCOLS");
  deleteWindow_ = atom("WM_DELETE_WINDOW");
  // Listing WM_DELETE_WINDOW here lets a window manager send a message on close instead of cutting
  // the connection.
  xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, window_, protocols_, XCB_ATOM_ATOM, 32, 1, &deleteWindow_);
  const uint32_t pid = static_cast<uint32_t>(getpid());
  xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
  // Mapped last, so that a window manager finds the properties already set when it takes the
  // window.
  xcb_map_window(conn_, window_);
  xcb_flush(conn_);
}

TestWindow::~TestWindow() { xcb_disconnect(conn_); }

xcb_atom_t TestWindow::atom(const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : XCB_NONE;
  free(r);
  return a;
}

bool TestWindow::askedToClose() {
  while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
    // The top bit marks events sent by another client, as close requests are, so it is masked off
    // before comparing.
    if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
      auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
      // Remembered in a member, since the event is consumed here and later calls won't see it.
      if (m->type == protocols_ && m->data.data32[0] == deleteWindow_) askedToClose_ = true;
    }
    free(e);
  }
  return askedToClose_;
}

}  // namespace tavix_test

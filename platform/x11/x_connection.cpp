/*
 * Wraps one xcb connection and turns its request and reply pairs into plain calls. open() is the
 * only way to get an object, and the destructor closes the connection. atom(), atomName() and
 * property() each wait for a server reply and free it after copying the data out. serverTime() and
 * other code that waits for property changes depend on the event mask set by createHelperWindow().
 * The two text functions at the end need no connection.
 */
#include "platform/x11/x_connection.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/cp1252.h"

namespace platform::xconn {

// Any other format gives an empty list, and bytes short of a whole item are dropped: 10 bytes give
// 2 items. The copy avoids reading the string's buffer as uint32_t, for which it may not be
// aligned.
std::vector<uint32_t> Property::items32() const {
  std::vector<uint32_t> out;
  if (format != 32) return out;
  out.resize(bytes.size() / 4);
  std::memcpy(out.data(), bytes.data(), out.size() * 4);
  return out;
}

std::unique_ptr<XConnection> XConnection::open(const char* displayName) {
  if (!displayName) {
    const char* env = std::getenv("DISPLAY");
    if (!env || !*env) return nullptr;
  }
  // A busy server can refuse a connection for a moment; a program that
  // would otherwise fall back to the clipboard file tries again first.
  int screenNumber = 0;
  xcb_connection_t* conn = nullptr;
  // Five attempts, with 750 ms of sleep in all before giving up.
  for (int delayMs : {0, 50, 100, 200, 400}) {
    if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    conn = xcb_connect(displayName, &screenNumber);
    if (conn && !xcb_connection_has_error(conn)) break;
    // xcb_connect hands back an object even on failure, and that too must be released.
    if (conn) xcb_disconnect(conn);
    conn = nullptr;
  }
  if (!conn) return nullptr;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
  // If the display names a screen the server lacks, rem runs down to 0 and the check below rejects
  // it.
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem || !it.data) {
    xcb_disconnect(conn);
    return nullptr;
  }
  return std::unique_ptr<XConnection>(new XConnection(conn, it.data, screenNumber));
}

// The screen points into the connection's setup data, so it is valid only until the disconnect.
XConnection::XConnection(xcb_connection_t* conn, xcb_screen_t* screen, int screenNumber)
    : conn_(conn), screen_(screen), screenNumber_(screenNumber) {}

XConnection::~XConnection() { xcb_disconnect(conn_); }

// Creates the atom if the server does not have it yet; XCB_NONE means that the request failed.
xcb_atom_t XConnection::atom(std::string_view name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
  if (!reply) return XCB_NONE;
  xcb_atom_t a = reply->atom;
  free(reply);
  return a;
}

std::string XConnection::atomName(xcb_atom_t atom) {
  xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(conn_, xcb_get_atom_name(conn_, atom), nullptr);
  if (!reply) return {};
  std::string name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
  free(reply);
  return name;
}

// A property that exists but is empty comes back as a Property with no bytes, not as none; the end
// of an INCR transfer is told by that. The length asked for is 0x1000000 units of 4 bytes, or 64
// MiB. With remove set, the server deletes the property only when the reply reaches its end.
std::optional<Property> XConnection::property(xcb_window_t window, xcb_atom_t name, bool remove) {
  // One request for the whole value: a length in 32-bit units that no
  // property of ours reaches.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      conn_, xcb_get_property(conn_, remove, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1000000), nullptr);
  if (!reply) return std::nullopt;
  if (reply->type == XCB_NONE) {
    free(reply);
    return std::nullopt;
  }
  Property p;
  p.type = reply->type;
  p.format = reply->format;
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
  // The value's length in bytes, whatever its format.
  p.bytes.assign(data, static_cast<size_t>(xcb_get_property_value_length(reply)));
  free(reply);
  return p;
}

xcb_window_t XConnection::createHelperWindow() {
  xcb_window_t w = xcb_generate_id(conn_);
  const uint32_t mask = XCB_CW_EVENT_MASK;
  const uint32_t values[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen_->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, mask, values);
  xcb_flush(conn_);
  return w;
}

xcb_timestamp_t XConnection::serverTime(xcb_window_t helperWindow) {
  const xcb_atom_t stamp = atom("_TAVIX_TIMESTAMP");
  // Appending zero bytes leaves the value as it is but still raises a property event, which
  // carries the server's time.
  xcb_change_property(conn_, XCB_PROP_MODE_APPEND, helperWindow, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
  xcb_flush(conn_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // Events that come before the notification are dropped: the helper
  // window is fresh and nothing else is selected on it yet.
  while (Event e = waitForEvent(deadline)) {
    if ((e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
      auto* pn = reinterpret_cast<xcb_property_notify_event_t*>(e.get());
      if (pn->window == helperWindow && pn->atom == stamp) return pn->time;
    }
  }
  return XCB_CURRENT_TIME;
}

// Sends nothing itself, so requests must be flushed before the wait. Queued events are handed out
// first, even when the deadline has passed.
Event XConnection::waitForEvent(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) return Event(e);
    if (broken()) return nullptr;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return nullptr;
    pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
    // Sleeps at most a second at a time, which also keeps the cast to int in range. An early or
    // interrupted return just goes round the loop again.
    poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 1000)));
  }
}

Event XConnection::waitForEvent() { return Event(xcb_wait_for_event(conn_)); }

size_t XConnection::maxPropertyBytes() const {
  // The request length is counted in 4-byte units; leave room for the header.
  const size_t units = xcb_get_maximum_request_length(conn_);
  // With a maximum of 65535 units this gives (65535 - 64) * 4 = 261884 bytes. A broken connection
  // reports 0 units, and the result is then 0 instead of wrapping round.
  return units > 64 ? (units - 64) * 4 : 0;
}

std::string latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Two bytes cover the whole upper half: 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string utf8ToLatin1(std::string_view utf8) {
  std::string out;
  for (unsigned char c : base::utf8ToCp1252(utf8)) {
    const char32_t cp = base::cp1252ToUnicode(c);
    // Windows-1252 has characters that Latin-1 lacks. Its byte 0x80 is the euro sign, U+20AC,
    // which is above 0xFF and so becomes '?'.
    out += cp <= 0xFF ? static_cast<char>(cp) : '?';
  }
  return out;
}

}  // namespace platform::xconn

/*
 * Fetches the clipboard's text by the usual X exchange: a helper window asks the selection's owner
 * to convert it, waits for the SelectionNotify and reads the property the owner filled, chunk by
 * chunk when its type is INCR. UTF8_STRING is asked for first, STRING only after a failure that
 * was neither EFBIG nor ETIMEDOUT. errno carries that reason between the functions and out to the
 * caller.
 */
#include "platform/x11/selection_reader.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace platform::clipboard {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kAnswerTimeout = std::chrono::seconds(3);
// A whole incremental transfer: 16 MiB over the local display takes well
// under a second.
constexpr auto kTransferTimeout = std::chrono::seconds(10);

xcb_window_t selectionOwner(xconn::XConnection& x, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(x.raw(), xcb_get_selection_owner(x.raw(), selection), nullptr);
  const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
  free(reply);
  return owner;
}

// Collects an INCR transfer: the owner writes chunk after chunk into the
// property, each after we delete the previous one; an empty chunk ends it.
std::optional<std::string> readIncremental(xconn::XConnection& x, xcb_window_t window, xcb_atom_t property) {
  std::string text;
  const auto end = Clock::now() + kTransferTimeout;
  auto deadline = Clock::now() + kAnswerTimeout;
  // Each wait ends at the earlier of two limits: three seconds after the last chunk, ten for the
  // whole transfer. An owner sending a byte every two seconds keeps renewing the first but still
  // runs into the second.
  while (xconn::Event e = x.waitForEvent(std::min(deadline, end))) {
    if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    auto* pn = reinterpret_cast<xcb_property_notify_event_t*>(e.get());
    // Our own deletions raise PropertyNotify as well, with another state; only a new value is a
    // chunk.
    if (pn->window != window || pn->atom != property || pn->state != XCB_PROPERTY_NEW_VALUE) continue;
    std::optional<xconn::Property> chunk = x.property(window, property, true);
    if (!chunk) continue;
    if (chunk->bytes.empty()) return text;
    // text never outgrows the bound, so the subtraction cannot wrap. With 10 MiB collected, a
    // chunk of 6 MiB still fits and one byte more is refused.
    if (chunk->bytes.size() > kMaxSelectionBytes - text.size()) {
      errno = EFBIG;
      return std::nullopt;
    }
    text += chunk->bytes;
    deadline = Clock::now() + kAnswerTimeout;
  }
  errno = ETIMEDOUT;
  return std::nullopt;
}

// Asks the owner for one target; the property's value, or none when refused.
std::optional<xconn::Property> convert(xconn::XConnection& x, xcb_window_t window, xcb_atom_t selection,
                                       xcb_atom_t target) {
  const xcb_atom_t property = x.atom("_TAVIX_SELECTION");
  // A value left from an earlier request must not pass for this answer.
  xcb_delete_property(x.raw(), window, property);
  xcb_convert_selection(x.raw(), window, selection, target, property, XCB_CURRENT_TIME);
  xcb_flush(x.raw());
  const auto deadline = Clock::now() + kAnswerTimeout;
  while (xconn::Event e = x.waitForEvent(deadline)) {
    if ((e->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    auto* sn = reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
    if (sn->requestor != window || sn->selection != selection) continue;
    // A refusal leaves errno alone, which lets the caller go on to STRING.
    if (sn->property == XCB_NONE) return std::nullopt;
    std::optional<xconn::Property> value = x.property(window, property, true);
    if (value && value->type == x.atom("INCR")) {
      // Reading the INCR property above also deleted it, which is the owner's signal to start
      // sending.
      std::optional<std::string> whole = readIncremental(x, window, property);
      if (!whole) return std::nullopt;
      value->type = target;
      value->format = 8;
      value->bytes = std::move(*whole);
    }
    if (value && value->bytes.size() > kMaxSelectionBytes) {
      errno = EFBIG;
      return std::nullopt;
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readSelectionUtf8(xconn::XConnection& x) {
  const xcb_atom_t clipboard = x.atom("CLIPBOARD");
  if (selectionOwner(x, clipboard) == XCB_NONE) return std::nullopt;
  const xcb_window_t window = x.createHelperWindow();
  std::optional<std::string> text;
  // An EFBIG or ETIMEDOUT left from earlier calls would suppress the STRING attempt.
  errno = 0;
  if (auto utf8 = convert(x, window, clipboard, x.atom("UTF8_STRING"))) {
    text = std::move(utf8->bytes);
  } else if (errno != EFBIG && errno != ETIMEDOUT) {  // an owner that sends too much is not asked twice
    if (auto latin1 = convert(x, window, clipboard, XCB_ATOM_STRING)) text = xconn::latin1ToUtf8(latin1->bytes);
  }
  // The cleanup calls may change errno.
  const int why = errno;
  xcb_destroy_window(x.raw(), window);
  xcb_flush(x.raw());
  errno = why;
  return text;
}

}  // namespace platform::clipboard

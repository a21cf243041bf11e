/*
 * Fetches the clipboard text through a short-lived helper window. readSelectionUtf8() asks for
 * UTF8_STRING first and falls back to STRING, which it converts from Latin-1. For each target,
 * convert() makes the request, waits for the owner's notice and reads the property, passing on to
 * readIncremental() when the owner announces a transfer in chunks. The wait loops discard events
 * they do not look for, so the connection should not be one whose other events still matter.
 */
#include "platform/x11/selection_reader.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>

namespace platform::clipboard {
namespace {

using Clock = std::chrono::steady_clock;
// Counts for each wait, not for the whole read: an owner that stays silent costs 6 seconds, 3 for
// each of the two targets.
constexpr auto kAnswerTimeout = std::chrono::seconds(3);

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
  auto deadline = Clock::now() + kAnswerTimeout;
  while (xconn::Event e = x.waitForEvent(deadline)) {
    if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    auto* pn = reinterpret_cast<xcb_property_notify_event_t*>(e.get());
    // Our own deletions also raise a property event, with the state Deleted; only NewValue
    // announces a chunk.
    if (pn->window != window || pn->atom != property || pn->state != XCB_PROPERTY_NEW_VALUE) continue;
    // Reading with removal is also the signal to the owner to write the next chunk.
    std::optional<xconn::Property> chunk = x.property(window, property, true);
    if (!chunk) continue;
    if (chunk->bytes.empty()) return text;
    text += chunk->bytes;
    // The deadline starts anew after each chunk, so it limits the owner's silence and not the
    // length of the transfer.
    deadline = Clock::now() + kAnswerTimeout;
  }
  return std::nullopt;
}

// Asks the owner for one target; the property's value, or none when refused.
std::optional<xconn::Property> convert(xconn::XConnection& x, xcb_window_t window, xcb_atom_t selection,
                                       xcb_atom_t target) {
  const xcb_atom_t property = x.atom("_TAVIX_SELECTION");
  // Clears any leftover value, so that it cannot pass for the answer to this request.
  xcb_delete_property(x.raw(), window, property);
  xcb_convert_selection(x.raw(), window, selection, target, property, XCB_CURRENT_TIME);
  xcb_flush(x.raw());
  const auto deadline = Clock::now() + kAnswerTimeout;
  while (xconn::Event e = x.waitForEvent(deadline)) {
    if ((e->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    auto* sn = reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
    if (sn->requestor != window || sn->selection != selection) continue;
    if (sn->property == XCB_NONE) return std::nullopt;
    // For an INCR answer this removal starts the transfer. The property event for the INCR marker
    // itself came before the notice and has been dropped by this loop.
    std::optional<xconn::Property> value = x.property(window, property, true);
    if (value && value->type == x.atom("INCR")) {
      std::optional<std::string> whole = readIncremental(x, window, property);
      if (!whole) return std::nullopt;
      // From here on the joined chunks look like a value that came in one piece.
      value->type = target;
      value->format = 8;
      value->bytes = std::move(*whole);
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readSelectionUtf8(xconn::XConnection& x) {
  const xcb_atom_t clipboard = x.atom("CLIPBOARD");
  // Without an owner there is nothing to wait for, so no window is made.
  if (selectionOwner(x, clipboard) == XCB_NONE) return std::nullopt;
  const xcb_window_t window = x.createHelperWindow();
  std::optional<std::string> text;
  if (auto utf8 = convert(x, window, clipboard, x.atom("UTF8_STRING"))) {
    text = std::move(utf8->bytes);
  } else if (auto latin1 = convert(x, window, clipboard, XCB_ATOM_STRING)) {
    text = xconn::latin1ToUtf8(latin1->bytes);
  }
  xcb_destroy_window(x.raw(), window);
  xcb_flush(x.raw());
  return text;
}

}  // namespace platform::clipboard

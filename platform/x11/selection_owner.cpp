/*
 * Serves one fixed UTF-8 text as the CLIPBOARD selection. acquire() has to come first, since it
 * makes the window and the timestamp that the later answers rest on. The caller then passes X
 * events to handle(), which hands requests to answer() and returns false when ownership is lost.
 * answer() has the data written straight into the requestor's property, by convert() or
 * convertMultiple(), and then sends the notice of success or refusal. The connection is held by
 * reference, so it must outlive this object.
 */
#include "platform/x11/selection_owner.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace platform::clipboard {

SelectionOwner::SelectionOwner(xconn::XConnection& x, std::string utf8Text)
    : x_(x),
      utf8_(std::move(utf8Text)),
      clipboard_(x.atom("CLIPBOARD")),
      targets_(x.atom("TARGETS")),
      timestamp_(x.atom("TIMESTAMP")),
      multiple_(x.atom("MULTIPLE")),
      atomPair_(x.atom("ATOM_PAIR")),
      utf8String_(x.atom("UTF8_STRING")),
      text_(x.atom("TEXT")) {}

bool SelectionOwner::acquire() {
  // A later call keeps the same window and only renews the timestamp.
  if (window_ == XCB_NONE) {
    window_ = x_.createHelperWindow();
    // Says which process serves the selection (tools and tests look).
    const uint32_t pid = static_cast<uint32_t>(getpid());
    xcb_change_property(x_.raw(), XCB_PROP_MODE_REPLACE, window_, x_.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
  }
  time_ = x_.serverTime(window_);
  xcb_connection_t* c = x_.raw();
  // This request has no reply, and the server ignores it if time_ is older than the last change of
  // owner. Reading the owner back is what tells whether it worked.
  xcb_set_selection_owner(c, window_, clipboard_, time_);
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard_), nullptr);
  const bool owned = reply && reply->owner == window_;
  free(reply);
  return owned;
}

bool SelectionOwner::handle(const xcb_generic_event_t* event) {
  // The top bit marks events sent with SendEvent; masking it off lets both kinds match.
  switch (event->response_type & 0x7F) {
    case XCB_SELECTION_REQUEST:
      answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
      return true;
    case XCB_SELECTION_CLEAR: {
      const auto* clear = reinterpret_cast<const xcb_selection_clear_event_t*>(event);
      // A clear for another selection or another window is no loss of ours, so it yields true.
      return !(clear->selection == clipboard_ && clear->owner == window_);
    }
    default:
      return true;
  }
}

void SelectionOwner::answer(const xcb_selection_request_event_t& request) {
  // Obsolete clients name no property: the target is the property then.
  const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
  bool done = false;
  if (request.selection == clipboard_) {
    done = request.target == multiple_ ? convertMultiple(request.requestor, property)
                                       : convert(request.target, request.requestor, property);
  }
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  // A property of None is how the requestor learns that it was refused.
  notify.property = done ? property : XCB_NONE;
  xcb_send_event(x_.raw(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
  xcb_flush(x_.raw());
}

bool SelectionOwner::convert(xcb_atom_t target, xcb_window_t requestor, xcb_atom_t property) {
  xcb_connection_t* c = x_.raw();
  if (target == targets_) {
    const xcb_atom_t list[] = {targets_, timestamp_, multiple_, utf8String_, XCB_ATOM_STRING, text_};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32, std::size(list), list);
    return true;
  }
  if (target == timestamp_) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1, &time_);
    return true;
  }
  std::string data;
  xcb_atom_t type;
  // TEXT leaves the encoding to the owner, so the type written back names the one used,
  // UTF8_STRING.
  if (target == utf8String_ || target == text_) {
    data = utf8_;
    type = utf8String_;
  } else if (target == XCB_ATOM_STRING) {
    data = xconn::utf8ToLatin1(utf8_);
    type = XCB_ATOM_STRING;
  } else {
    return false;
  }
  // Texts too large for one request would need INCR; the kit's texts stay
  // far below the limit, so such a request is refused rather than half served.
  if (data.size() > x_.maxPropertyBytes()) return false;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, type, 8, static_cast<uint32_t>(data.size()),
                      data.data());
  return true;
}

bool SelectionOwner::convertMultiple(xcb_window_t requestor, xcb_atom_t property) {
  std::optional<xconn::Property> pairs = x_.property(requestor, property);
  if (!pairs || pairs->format != 32) return false;
  std::vector<uint32_t> items = pairs->items32();
  // The list holds (target, property) pairs: five atoms make two pairs, and the odd last one is
  // left alone.
  for (size_t i = 0; i + 1 < items.size(); i += 2) {
    // A failed pair gets None as its property. MULTIPLE inside the list fails too, as convert()
    // does not know it, so there is no recursion.
    if (!convert(items[i], requestor, items[i + 1])) items[i + 1] = XCB_NONE;
  }
  // The list goes back over the original so that the requestor can see which pairs failed.
  xcb_change_property(x_.raw(), XCB_PROP_MODE_REPLACE, requestor, property, atomPair_, 32,
                      static_cast<uint32_t>(items.size()), items.data());
  return true;
}

}  // namespace platform::clipboard

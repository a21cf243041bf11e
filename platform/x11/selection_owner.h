#pragma once
// Owns the CLIPBOARD selection with one text and answers the requests of
// other programs (TARGETS, TIMESTAMP, MULTIPLE, UTF8_STRING, STRING, TEXT).
#include <xcb/xcb.h>

#include <string>

#include "platform/x11/x_connection.h"

namespace platform::clipboard {

class SelectionOwner {
 public:
  SelectionOwner(xconn::XConnection& x, std::string utf8Text);

  // Takes the selection; true when the server confirms us as its owner.
  bool acquire();
  xcb_window_t window() const { return window_; }
  xcb_timestamp_t acquiredAt() const { return time_; }

  // Handles one event; false once another program took the selection.
  bool handle(const xcb_generic_event_t* event);

 private:
  void answer(const xcb_selection_request_event_t& request);
  // Writes one target's data into the requestor's property; false to refuse.
  bool convert(xcb_atom_t target, xcb_window_t requestor, xcb_atom_t property);
  bool convertMultiple(xcb_window_t requestor, xcb_atom_t property);

  xconn::XConnection& x_;
  std::string utf8_;
  xcb_window_t window_ = XCB_NONE;
  xcb_timestamp_t time_ = XCB_CURRENT_TIME;
  xcb_atom_t clipboard_, targets_, timestamp_, multiple_, atomPair_, utf8String_, text_;
};

}  // namespace platform::clipboard

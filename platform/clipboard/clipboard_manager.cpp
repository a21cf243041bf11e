/*
 * Hands a text to the running clipboard manager: it takes the selection itself, asks the manager
 * to save it, and answers requests until the manager replies or time runs out.
 */
#include <chrono>
#include <cstdlib>

#include "platform/clipboard/handoff.h"
#include "platform/x11/selection_owner.h"

namespace platform::clipboard {

bool handToClipboardManager(xconn::XConnection& x, const std::string& utf8) {
  const xcb_atom_t manager = x.atom("CLIPBOARD_MANAGER");
  xcb_get_selection_owner_reply_t* reply =
      xcb_get_selection_owner_reply(x.raw(), xcb_get_selection_owner(x.raw(), manager), nullptr);
  const bool running = reply && reply->owner != XCB_NONE;
  free(reply);
  if (!running) return false;

  SelectionOwner owner(x, utf8);
  if (!owner.acquire()) return false;
  const xcb_atom_t saveTargets = x.atom("SAVE_TARGETS");
  xcb_convert_selection(x.raw(), owner.window(), manager, saveTargets, x.atom("_TAVIX_SAVE"), owner.acquiredAt());
  xcb_flush(x.raw());
  // One deadline covers the whole exchange, so a stream of other events does not extend it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (xconn::Event e = x.waitForEvent(deadline)) {
    if ((e->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
      auto* sn = reinterpret_cast<xcb_selection_notify_event_t*>(e.get());
      // The reply must name both the manager's selection and our window; a reply without a
      // property is a refusal.
      if (sn->selection == manager && sn->requestor == owner.window()) return sn->property != XCB_NONE;
    }
    owner.handle(e.get());  // the manager reads the targets while we wait
  }
  return false;
}

}  // namespace platform::clipboard

/*
 * Decides whether a screen point lies over the desktop or a panel by asking the X server for its
 * top-level windows and their types. The list is walked until the first viewable window that
 * contains the point, and that window alone gives the answer.
 */
#include "iconeditor/preview/shell_target.h"

#include <algorithm>
#include <memory>

#include "platform/x11/desktop_windows.h"

namespace icon::preview {

bool IsShellTarget(QPoint global) {
  // The result of the first open is kept for all later calls, null included.
  static std::unique_ptr<platform::x11::DesktopWindows> desktop = platform::x11::DesktopWindows::open();
  if (!desktop) return false;
  platform::xconn::XConnection& x = desktop->connection();
  xcb_atom_t type = x.atom("_NET_WM_WINDOW_TYPE");
  const xcb_atom_t shells[] = {x.atom("_NET_WM_WINDOW_TYPE_DESKTOP"), x.atom("_NET_WM_WINDOW_TYPE_DOCK")};
  for (xcb_window_t w : desktop->topLevels()) {
    if (!desktop->isViewable(w)) continue;
    auto frame = desktop->frameGeometry(w);
    if (!frame || global.x() < frame->x || global.y() < frame->y || global.x() >= frame->x + frame->width ||
        global.y() >= frame->y + frame->height) {
      continue;
    }
    // The topmost window under the point decides.
    auto types = x.property(w, type);
    if (!types) return false;
    for (uint32_t t : types->items32()) {
      if (std::find(std::begin(shells), std::end(shells), t) != std::end(shells)) return true;
    }
    return false;
  }
  return false;
}

}  // namespace icon::preview

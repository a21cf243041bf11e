/*
 * Opens its own short connection to the X server, copies the cursor image into plain integers and
 * closes the connection again; if either request fails, the zero-initialised result goes back
 * unchanged.
 */
#include "tests/iconeditor_edit/shown_cursor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace icon::edit::testing {

ShownCursor ReadShownCursor() {
  ShownCursor shown;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return shown;
  if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
    shown.width = image->width;
    shown.height = image->height;
    shown.hotX = image->xhot;
    shown.hotY = image->yhot;
    // XFixes hands out each 32-bit pixel in an unsigned long, which may be 64 bits wide, so pixels
    // are narrowed one by one.
    for (int i = 0; i < image->width * image->height; ++i) shown.argb.push_back(static_cast<uint32_t>(image->pixels[i]));
    XFree(image);
  }
  XCloseDisplay(display);
  return shown;
}

}  // namespace icon::edit::testing

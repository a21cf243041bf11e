#pragma once
// The pointer as the display server sees it right now, not as far as the
// event queue has come. A window activated by a click is told so before the
// click itself arrives.
#include <QPoint>

namespace icon::edit {

struct PointerNow {
  bool known = false;       // false where the display cannot tell (no X11)
  bool buttonHeld = false;  // any of the three buttons
  QPoint position;          // on the screen
};

PointerNow QueryPointer();

}  // namespace icon::edit

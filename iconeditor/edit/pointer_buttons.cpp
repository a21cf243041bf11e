/*
 * Asks the X server directly for the pointer; without a Qt application, an X11 interface or an
 * answer, the result keeps its defaults, with known false.
 */
#include "iconeditor/edit/pointer_buttons.h"

#include <QGuiApplication>

#include "platform/x11/pointer.h"

namespace icon::edit {

PointerNow QueryPointer() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return {};
  std::optional<platform::x11::PointerState> state = platform::x11::queryPointer(x11->connection());
  if (!state) return {};
  return {true, state->buttonHeld, QPoint(state->x, state->y)};
}

}  // namespace icon::edit

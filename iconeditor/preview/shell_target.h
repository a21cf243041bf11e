#pragma once
// Where launchers live on a Linux desktop: the desktop itself and its panels
// (windows of type _NET_WM_WINDOW_TYPE_DESKTOP or _DOCK). An icon dropped
// on one is installed into a launcher.
#include <QPoint>

namespace icon::preview {

// True when the other program's window under the screen point is the
// desktop or a panel. False without an X display.
bool IsShellTarget(QPoint global);

}  // namespace icon::preview

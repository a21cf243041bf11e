#pragma once
// Keeps a top-level Qt window, frame and all, inside the work area of its
// screen (platform/work_area.h): every window of the kit opens there.
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace platform::qt {

// Where a window whose frame would be `outer` opens instead: moved the least
// that puts it inside the screen's work area (kept at its size).
QPoint insideWorkArea(const QRect& outer, const QScreen* screen);

// Moves the window in now, and again once it is shown and the window
// manager has told its frame (known only then); shrinks it where it is
// larger than the work area and may be resized. Windows the user moves
// afterwards are left where the user puts them.
void keepInsideWorkArea(QWidget* window);

}  // namespace platform::qt

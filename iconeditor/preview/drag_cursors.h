#pragma once
// The cursors of an icon drag, drawn in code; each says what a drop there
// would do.
#include <QCursor>

namespace icon::preview {

enum class DragCursor {
  Copy,      // "CopyCur": into another Preview window, the source kept
  Move,      // "MoveCur": into another Preview window, the source deleted
  CopyMove,  // "CopyMoveCur": the window the drag began in, or no icon of an executable
  Install,   // "InstallCur": a launcher
  Edit,      // "EditCur": the Edit window
  Vanish,    // "XVanCur": nowhere a drop can go
};

const QCursor& CursorFor(DragCursor which);

}  // namespace icon::preview

#pragma once
// The cursors of an icon drag, drawn in code; each says what a drop there
// would do.
#include <QCursor>

#include "iconeditor/preview/icon_drag.h"

namespace icon::preview {

const QCursor& CursorFor(DragCursor which);

}  // namespace icon::preview

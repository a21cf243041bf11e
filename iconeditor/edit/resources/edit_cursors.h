#pragma once
// The Edit window's cursors, drawn in code: "MyCrossCur" over the grid
// while a shape tool is selected, "OutlineCur" (the outline of the area
// being grabbed) during screen capture.
#include <QCursor>
#include <string_view>

namespace icon::edit {

// The cursor of that name; the arrow for an unknown name.
QCursor LoadEditCursor(std::string_view name);

}  // namespace icon::edit

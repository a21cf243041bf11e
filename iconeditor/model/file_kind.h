#pragma once
// Tells an ICO file from a Windows executable by its first bytes.
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/ui.h"

namespace icon {

enum class FileKind { Unknown, Ico, Executable };

// Ico for an ICO file (first words 0 and 1, whatever follows), Executable
// for an NE executable, else Unknown; with `report`, the reason goes to a
// stop box.
FileKind CheckFileKind(Ui& window, IconFile& file, bool report);

}  // namespace icon

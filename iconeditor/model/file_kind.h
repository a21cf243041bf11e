#pragma once
// Tells an ICO file from a Windows executable by its first bytes.
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/ui.h"

namespace icon {

enum FileKind : int { FileUnknown = 0, FileIco = 1, FileExecutable = 2 };

// 1 for an ICO file (first words 0 and 1, whatever follows), 2 for an NE
// executable, 0 otherwise; with `report`, the reason goes to a stop box.
int CheckFileKind(Ui& window, IconFile& file, bool report);

}  // namespace icon

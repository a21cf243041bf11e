#pragma once
// The Create Directory dialog ("CDIRDLG"), reached from Save As.
#include <QWidget>

#include "iconeditor/dialogs/file_dialog_block.h"

namespace icon {

// Makes a folder of the typed name (at most 13 characters) in block.path;
// 1 with the new folder in block.path, 0 on Cancel or when it could not be
// made (after saying so).
int RunCreateDirDialog(QWidget* owner, FileDialogBlock& block);

}  // namespace icon

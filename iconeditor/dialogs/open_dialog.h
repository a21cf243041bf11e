#pragma once
// The Open dialog ("MULTIODLG"): a file, or for ICO a pattern of files, of
// the chosen type.
#include <QWidget>

#include "iconeditor/dialogs/file_dialog_block.h"

namespace icon {

// 1 with path, name and type filled in; 0 on Cancel.
int RunOpenDialog(QWidget* owner, FileDialogBlock& block);

}  // namespace icon

#pragma once
// The Save As dialog ("MULTISDLG"): where to write, as ICO, RVL, RVZ or ZIP.
#include <QWidget>

#include "iconeditor/dialogs/file_dialog_block.h"

namespace icon {

// 1 with path, name, extension and type filled in; 2 on Cancel.
int RunSaveAsDialog(QWidget* owner, FileDialogBlock& block);

}  // namespace icon

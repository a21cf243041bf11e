#pragma once
// The Rename dialog ("RENAMEDLG") of a Preview window's entry.
#include <QWidget>

#include <string>

namespace icon {

// Edits `name` in place (at most 13 characters, no drive or path part);
// 1 on OK, 0 on Cancel.
int RunRenameDialog(QWidget* owner, std::string& name);

}  // namespace icon

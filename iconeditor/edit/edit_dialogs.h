#pragma once
// The Edit window's file dialogs, limited to ICO files.
#include <QWidget>

#include <optional>
#include <string_view>

#include "iconeditor/edit/edit_files.h"

namespace icon::edit {

// "Open": an ICO file, starting in the directory with "*.ico"; none on Cancel.
std::optional<ChosenFile> ChooseIconToOpen(QWidget* owner, std::string_view directory);
// "Save As": where to write the ICO file, starting with the current file.
std::optional<ChosenFile> ChooseIconToSave(QWidget* owner, std::string_view directory, std::string_view name);

}  // namespace icon::edit

#pragma once
// The Edit window's file dialogs, limited to ICO files, and the start of an
// install of its saved icon.
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/edit/edit_files.h"

namespace icon::edit {

// "Open": an ICO file, starting in the directory with "*.ico"; none on Cancel.
std::optional<ChosenFile> ChooseIconToOpen(QWidget* owner, std::string_view directory);
// "Save As": where to write the ICO file, starting with the current file.
std::optional<ChosenFile> ChooseIconToSave(QWidget* owner, std::string_view directory, std::string_view name);

// Installs the icon file (the index inside a library) as a launcher's icon.
void InstallIcon(QWidget* owner, const std::string& path, int recordIndex);

}  // namespace icon::edit

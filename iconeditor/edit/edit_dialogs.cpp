/*
 * Runs the two file dialogs for icons. Each function fills a FileDialogBlock, hands it to the
 * dialog, and reads the choice back from the same block, so a result exists only if the dialog
 * returned 1 and left a name.
 */
#include "iconeditor/edit/edit_dialogs.h"

#include "iconeditor/dialogs/open_dialog.h"
#include "iconeditor/dialogs/save_as_dialog.h"
#include "iconeditor/model/messages.h"

namespace icon::edit {

namespace {
// An accepted dialog with an empty name still counts as no choice, so callers never get a bare
// directory.
std::optional<ChosenFile> chosen(const FileDialogBlock& block) {
  if (block.name.empty()) return std::nullopt;
  return ChosenFile{block.path, block.name};
}
}  // namespace

std::optional<ChosenFile> ChooseIconToOpen(QWidget* owner, std::string_view directory) {
  FileDialogBlock block{std::string(directory), "*.ico", "ico", std::string(text::kCaptionOpen), SourceKind::Ico,
                        true};
  if (RunOpenDialog(owner, block) != 1) return std::nullopt;
  return chosen(block);
}

std::optional<ChosenFile> ChooseIconToSave(QWidget* owner, std::string_view directory, std::string_view name) {
  FileDialogBlock block{std::string(directory), std::string(name), "ico", std::string(text::kCaptionSaveAs), SourceKind::Ico,
                        true};
  if (RunSaveAsDialog(owner, block) != 1) return std::nullopt;
  return chosen(block);
}

}  // namespace icon::edit

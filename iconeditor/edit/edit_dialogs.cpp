#include "iconeditor/edit/edit_dialogs.h"

#include "iconeditor/dialogs/open_dialog.h"
#include "iconeditor/dialogs/save_as_dialog.h"
#include "iconeditor/edit/edit_texts.h"
#include "iconeditor/frame/message_box.h"

namespace icon::edit {

namespace {
std::optional<ChosenFile> chosen(const FileDialogBlock& block) {
  if (block.name.empty()) return std::nullopt;
  return ChosenFile{block.path, block.name};
}
}  // namespace

std::optional<ChosenFile> ChooseIconToOpen(QWidget* owner, std::string_view directory) {
  FileDialogBlock block{std::string(directory), "*.ico", "ico", std::string(text::kCaptionOpen), KindIco,
                        DialogIcoOnly};
  if (RunOpenDialog(owner, block) != 1) return std::nullopt;
  return chosen(block);
}

std::optional<ChosenFile> ChooseIconToSave(QWidget* owner, std::string_view directory, std::string_view name) {
  FileDialogBlock block{std::string(directory), std::string(name), "ico", std::string(text::kCaptionSaveAs), KindIco,
                        DialogIcoOnly};
  if (RunSaveAsDialog(owner, block) != 1) return std::nullopt;
  return chosen(block);
}

void InstallIcon(QWidget* owner, const std::string& /*path*/, int /*recordIndex*/) {
  frame::ShowMessageBox(owner, text::kNoShellToInstallInto, "", frame::iconStyle(BoxIcon::Stop));
}

}  // namespace icon::edit

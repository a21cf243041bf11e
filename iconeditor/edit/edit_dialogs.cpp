#include "iconeditor/edit/edit_dialogs.h"

#include <QFileDialog>

#include "iconeditor/edit/edit_texts.h"
#include "iconeditor/frame/message_box.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/text.h"

namespace icon::edit {

namespace {
using platform::qt::fromQt;
using platform::qt::toQt;

const QString kIcoFilter = QStringLiteral("Icon Files (*.ico *.ICO)");

std::optional<ChosenFile> split(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  const std::string full = fromQt(path);
  const size_t slash = full.rfind('/');
  if (slash == std::string::npos || slash + 1 == full.size()) return std::nullopt;
  return ChosenFile{full.substr(0, slash + 1), full.substr(slash + 1)};
}

QString startDirectory(std::string_view directory) {
  return directory.empty() ? QDir::currentPath() : toQt(directory);
}
}  // namespace

std::optional<ChosenFile> ChooseIconToOpen(QWidget* owner, std::string_view directory) {
  platform::qt::FileRequest request;
  request.title = toQt(text::kCaptionOpen);
  request.filters = {{QStringLiteral("Icon Files(*.ICO)"), QStringLiteral("*.ico")}};
  request.initialFile = QStringLiteral("*.ico");
  request.initialDir = startDirectory(directory);
  const auto chosen = platform::qt::runOpenFile(owner, request);
  return chosen ? split(*chosen) : std::nullopt;
}

std::optional<ChosenFile> ChooseIconToSave(QWidget* owner, std::string_view directory, std::string_view name) {
  QFileDialog dialog(owner, toQt(text::kCaptionSaveAs), startDirectory(directory), kIcoFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("ico"));
  // The question about an existing file is the editor's own.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (!name.empty()) dialog.selectFile(toQt(name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return split(dialog.selectedFiles().front());
}

void InstallIcon(QWidget* owner, const std::string& /*path*/, int /*recordIndex*/) {
  frame::ShowMessageBox(owner, text::kNoShellToInstallInto, "", frame::iconStyle(BoxIcon::Stop));
}

}  // namespace icon::edit

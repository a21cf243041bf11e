/*
 * Runs the install command: it collects the launcher folders, lets the current chooser pick a
 * launcher, and hands that path with the icon to the installer. The chooser is one shared function
 * object, a file dialog unless another was set, and a replacement applies to installs started
 * afterwards.
 */
#include "iconeditor/install/install_entry.h"

#include <QDir>
#include <QFileDialog>
#include <QList>
#include <QUrl>

#include "base/user_dirs.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/model/messages.h"
#include "platform/qt/text.h"

namespace icon {
namespace {

// Opens in the user's launchers, with the desktop and the system's offered
// beside them.
std::optional<std::string> chooseInDialog(QWidget* owner, const install::LauncherPlaces& places) {
  // The folder may not exist yet on a new account, and the dialog starts in it.
  base::makeDirs(places.userApplications());
  QFileDialog dialog(owner, platform::qt::toQt(text::kChooseLauncher),
                     QString::fromStdString(places.userApplications()), QStringLiteral("Launchers (*.desktop)"));
  // The sidebar set below belongs to Qt's own dialog; a native one would not show it.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QList<QUrl> side;
  for (const std::string& folder : places.launcherFolders()) {
    if (QDir(QString::fromStdString(folder)).exists()) side.push_back(QUrl::fromLocalFile(QString::fromStdString(folder)));
  }
  dialog.setSidebarUrls(side);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

// Returned by reference so that assigning to the result replaces the stored chooser.
LauncherChooser& chooser() {
  static LauncherChooser c = chooseInDialog;
  return c;
}

}  // namespace

// An empty function restores the dialog, since calling an empty std::function throws.
void SetLauncherChooser(LauncherChooser c) { chooser() = c ? std::move(c) : LauncherChooser(chooseInDialog); }

bool StartInstall(QWidget* owner, const IconImage& image, std::string_view path, int index) {
  install::LauncherPlaces places = install::LauncherPlaces::current();
  std::optional<std::string> launcher = chooser()(owner, places);
  if (!launcher) return false;
  frame::WindowUi ui(owner);
  return install::InstallIntoLauncher(ui, places, *launcher, path, index, image);
}

}  // namespace icon

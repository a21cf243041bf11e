#pragma once
// "&Install" of the Edit and Preview windows: the user picks a launcher
// (.desktop file) and the icon becomes its icon.
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/install/launcher_install.h"
#include "iconeditor/model/icon_image.h"

namespace icon {

// Installs `image`, the icon the user chose, into a launcher picked in a
// file dialog owned by `owner`. `path` is the icon's file (a model path):
// an ICO file with `index` -1, or an executable with the icon's position in
// it. False on Cancel and after a failure's message.
bool StartInstall(QWidget* owner, const IconImage& image, std::string_view path, int index);

// The launcher dialog: the host path of the chosen launcher, none on Cancel.
// Tests put their own in its place.
using LauncherChooser = std::function<std::optional<std::string>(QWidget* owner, const install::LauncherPlaces&)>;
void SetLauncherChooser(LauncherChooser chooser);

}  // namespace icon

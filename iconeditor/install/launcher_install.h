#pragma once
// Installing an icon into a freedesktop launcher: the icon becomes a PNG in
// the user's hicolor theme, and the user's copy of the launcher (the file
// itself when it is already the user's) names it in its Icon= key. Both are
// written beside their place, flushed and renamed into it, and a failure
// takes back what was done: nothing is left of a failed install.
#include <string>
#include <string_view>
#include <vector>

#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/ui.h"

namespace icon::install {

// Where launchers live. Host paths without a final "/".
struct LauncherPlaces {
  std::string dataHome;                     // $XDG_DATA_HOME
  std::string desktopDir;                   // the user's desktop folder
  std::vector<std::string> systemDataDirs;  // $XDG_DATA_DIRS

  // From the environment (the desktop folder as the user's desktop names it).
  static LauncherPlaces current();
  std::string userApplications() const { return dataHome + "/applications"; }
  // The folders a launcher is chosen from: the user's own, the desktop, the
  // system's.
  std::vector<std::string> launcherFolders() const;
};

struct InstallPlan {
  std::string userCopy;  // the launcher file that gets the new Icon=
  std::string iconName;  // its Icon= value: a theme name
  std::string pngPath;   // where the 32 x 32 PNG goes
};

// Where the icon and the launcher go for the launcher at `launcher`.
InstallPlan PlanInstall(const LauncherPlaces& places, const std::string& launcher);

// Asks the installer's question for the icon at `iconPath` (a model path;
// `index` the icon's position in an executable, -1 for an ICO file), then
// installs `image` into the launcher. False on Cancel or failure, after the
// failure's message.
bool InstallIntoLauncher(Ui& ui, const LauncherPlaces& places, const std::string& launcher, std::string_view iconPath,
                         int index, const IconImage& image);

// The icon as the bytes of a 32 x 32 PNG with transparency; inverse-screen
// pixels, which a picture cannot show, are black.
std::string IconPngBytes(const IconImage& image);

}  // namespace icon::install

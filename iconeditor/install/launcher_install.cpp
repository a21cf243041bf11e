/*
 * Installs an icon into a launcher in two writes: a PNG in the user's icon theme, then a launcher
 * file whose Icon key names it. The launcher is read and checked and the user asked before
 * anything is written. PlanInstall works out the target paths from the launcher's location without
 * touching the disk, and the desktop's caches are refreshed once both files are in place.
 */
#include "iconeditor/install/launcher_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/user_dirs.h"
#include "iconeditor/install/desktop_entry.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/palettes.h"
#include "iconeditor/zip/child_process.h"

namespace icon::install {
namespace fs = std::filesystem;
namespace {

constexpr int kToolWaitMs = 5000;

// Final slashes go, except for a lone "/", so callers can append "/applications"; empty parts are
// dropped. "/usr/share/::/opt" gives "/usr/share" and "/opt".
std::vector<std::string> splitColons(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ':');) {
    while (part.size() > 1 && part.back() == '/') part.pop_back();
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

// `path` relative to `folder` when it lies inside it; none otherwise.
std::optional<fs::path> inside(const fs::path& path, const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  // Works on the path text alone, so symbolic links are not resolved. "/a/b/c" in "/a" gives
  // "b/c"; a path outside starts with ".." and is refused below.
  fs::path rel = path.lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return rel;
}

// A theme icon name from a launcher's id: letters, digits, "-", "_", ".".
std::string iconNameFrom(const std::string& id) {
  std::string out = "ravelle-";
  // The bytes are taken as unsigned because isalnum is undefined for negative values. "kde/my app"
  // becomes "ravelle-kde-my_app".
  for (unsigned char c : id) {
    bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    out += c == '/' ? '-' : plain ? static_cast<char>(c) : '_';
  }
  return out;
}

std::string withoutDesktopExtension(std::string s) {
  if (s.ends_with(".desktop")) s.resize(s.size() - 8);
  return s;
}

std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  // Only a read error counts as failure; an empty file comes back as an empty string, which the
  // launcher check then rejects.
  if (in.bad()) return std::nullopt;
  return s.str();
}

// Writes `bytes` to a new file beside `path` and renames it over `path`.
bool replaceFile(const std::string& path, const std::string& bytes, mode_t mode) {
  std::error_code ec;
  fs::path target(path);
  fs::create_directories(target.parent_path(), ec);
  // The temporary file shares the target's folder, so the rename stays within one file system and
  // swaps the file in one step. A folder that could not be created shows up as mkstemp failing.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  // mkstemp creates the file with mode 0600, so the wanted mode is set here. "ok" stands last in
  // these two steps so that the descriptor is closed even after a failed write.
  ok = ::fchmod(fd, mode) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool onPath(const char* tool) {
  const char* path = std::getenv("PATH");
  for (const std::string& dir : splitColons(path ? path : "")) {
    if (::access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The cache tools are optional: a missing one is skipped and its result is not reported. The wait
// is bounded so that a hanging tool cannot block the install for long.
void runTool(const char* tool, const std::vector<std::string>& args) {
  if (!onPath(tool)) return;
  zip::ChildProcess p;
  if (p.start(tool, args) == zip::kStarted && !p.waitFor(kToolWaitMs)) p.stop();
}

// Desktops notice a theme folder that changed; those with caches are told.
void refreshCaches(const InstallPlan& plan, const LauncherPlaces& places) {
  // Three steps up from "hicolor/32x32/apps/name.png" lead to "hicolor".
  fs::path hicolor = fs::path(plan.pngPath).parent_path().parent_path().parent_path();
  ::utimensat(AT_FDCWD, hicolor.c_str(), nullptr, 0);
  // A user theme without a cache is scanned as it is; one with a cache must
  // have it brought up to date.
  if (fs::exists(hicolor / "icon-theme.cache")) runTool("gtk-update-icon-cache", {"-q", "-f", "-t", hicolor.string()});
  // The database covers the applications folder, so a launcher on the desktop needs no update.
  if (inside(plan.userCopy, places.userApplications()))
    runTool("update-desktop-database", {"-q", places.userApplications()});
}

void cannotWrite(Ui& ui, const std::string& hostFile) {
  ui.message(text::FillIn(text::kCannotWriteTo, {base::utf8ToCp1252(hostFile)}), text::kCaptionInstall, BoxIcon::Stop);
}

}  // namespace

LauncherPlaces LauncherPlaces::current() {
  LauncherPlaces p;
  p.dataHome = base::dataHome();
  p.desktopDir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // An empty variable counts as unset, and both fall back to the two standard folders.
  p.systemDataDirs = splitColons(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  return p;
}

std::vector<std::string> LauncherPlaces::launcherFolders() const {
  std::vector<std::string> out{userApplications()};
  if (!desktopDir.empty()) out.push_back(desktopDir);
  for (const std::string& d : systemDataDirs) out.push_back(d + "/applications");
  return out;
}

// Three cases, tested in order: a launcher in the user's applications folder or on the desktop is
// changed in place, while one from elsewhere gets a copy in the user's folder.
InstallPlan PlanInstall(const LauncherPlaces& places, const std::string& launcher) {
  fs::path file = fs::path(launcher).lexically_normal();
  InstallPlan plan;
  if (auto rel = inside(file, places.userApplications())) {
    plan.userCopy = file.string();
    plan.iconName = iconNameFrom(withoutDesktopExtension(rel->string()));
  } else if (inside(file, places.desktopDir)) {
    plan.userCopy = file.string();
    // The added "desktop-" keeps this icon apart from that of a launcher with the same file name
    // in the applications folder: "ravelle-desktop-foo" against "ravelle-foo".
    plan.iconName = iconNameFrom("desktop-" + withoutDesktopExtension(file.filename().string()));
  } else {
    // A system launcher: the user's copy of the same id hides it.
    fs::path id = file.filename();
    // Subfolders are part of the id: "/usr/share/applications/kde/x.desktop" gives
    // "kde/x.desktop". A file in none of these folders keeps its bare file name.
    for (const std::string& d : places.systemDataDirs) {
      if (auto rel = inside(file, d + "/applications")) id = *rel;
    }
    plan.userCopy = (fs::path(places.userApplications()) / id).string();
    plan.iconName = iconNameFrom(withoutDesktopExtension(id.string()));
  }
  plan.pngPath = places.dataHome + "/icons/hicolor/32x32/apps/" + plan.iconName + ".png";
  return plan;
}

bool WriteIconPng(const IconImage& image, const std::string& path) {
  QImage png(kIconSize, kIconSize, QImage::Format_ARGB32);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      gdi::ColorRef c = image.color(x, y);
      bool screen = image.mask(x, y) != 0;
      QRgb rgb = qRgb(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
      // A set mask pixel lets the screen through: with colour 0 it becomes fully transparent, with
      // another colour it would invert the screen and is drawn opaque black.
      if (screen) rgb = c == 0 ? qRgba(0, 0, 0, 0) : qRgba(0, 0, 0, 255);
      png.setPixel(x, y, rgb);
    }
  }
  fs::path target(path);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".new")).string();
  // The format is named because the temporary file's ".new" ending does not tell Qt which one to
  // write.
  if (!png.save(QString::fromStdString(temp), "PNG")) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool InstallIntoLauncher(Ui& ui, const LauncherPlaces& places, const std::string& launcher, std::string_view iconPath,
                         int index, const IconImage& image) {
  std::optional<std::string> text = readWhole(launcher);
  if (!text) {
    ui.message(text::FillIn(text::kErrorOpening, {std::to_string(errno), base::utf8ToCp1252(launcher)}),
               text::kCaptionInstall, BoxIcon::Stop);
    return false;
  }
  if (!IsLauncher(*text)) {
    ui.message(text::FillIn(text::kNotALauncher, {base::utf8ToCp1252(launcher)}), text::kCaptionInstall,
               BoxIcon::Warning);
    return false;
  }
  // Without a Name key the question shows the file name without its extension.
  std::string name = LauncherName(*text).value_or(fs::path(launcher).stem().string());
  // Positions count from 0 but are shown from 1: index 0 appears as 1, and -1 adds no number.
  std::string number = index >= 0 ? text::FillIn(text::kIconNumber, {std::to_string(index + 1)}) : std::string();
  std::string question = text::FillIn(text::kReadyToInstall, {iconPath, number, base::utf8ToCp1252(name)});
  if (ui.ask(question, text::kCaptionInstall, Buttons::OkCancel, Answer::Ok) != Answer::Ok) return false;

  InstallPlan plan = PlanInstall(places, launcher);
  // The picture is written before the launcher, so a failure here leaves no launcher naming an
  // icon that was not saved.
  if (!WriteIconPng(image, plan.pngPath)) {
    cannotWrite(ui, plan.pngPath);
    return false;
  }
  struct stat st {};
  // The copy keeps the launcher's permission bits, including execute, and adds read and write for
  // the owner: 0555 becomes 0755. If stat fails, 0644 is used.
  mode_t mode = ::stat(launcher.c_str(), &st) == 0 ? (st.st_mode & 0777) | 0600 : 0644;
  if (!replaceFile(plan.userCopy, WithIcon(*text, plan.iconName), mode)) {
    cannotWrite(ui, plan.userCopy);
    return false;
  }
  refreshCaches(plan, places);
  return true;
}

}  // namespace icon::install

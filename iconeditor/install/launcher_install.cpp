#include "iconeditor/install/launcher_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QStandardPaths>
#include <QString>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "base/regular_file.h"
#include "base/replacement_file.h"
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
// One too long for its file ("NAME.png") is cut, and ends in a hash of the
// whole so that two long ids keep two icons; the same id, the same name.
std::string iconNameFrom(const std::string& id) {
  std::string out = "ravelle-";
  for (unsigned char c : id) {
    bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
    out += c == '/' ? '-' : plain ? static_cast<char>(c) : '_';
  }
  constexpr size_t kLongest = NAME_MAX - 4;  // ".png"
  if (out.size() <= kLongest) return out;
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : out) hash = (hash ^ c) * 16777619u;
  char tail[10];
  std::snprintf(tail, sizeof tail, "-%08x", hash);
  out.resize(kLongest - 9);
  return out + tail;
}

std::string withoutDesktopExtension(std::string s) {
  if (s.ends_with(".desktop")) s.resize(s.size() - 8);
  return s;
}

// A launcher is a small text file; anything larger is no launcher.
constexpr size_t kMaxLauncherBytes = 1 << 20;

// The folders on the way to `folder` that do not exist yet, the deepest first.
std::vector<fs::path> missingFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path p = folder; !p.empty() && p != p.parent_path() && !fs::exists(p, ec); p = p.parent_path())
    missing.push_back(p);
  return missing;
}

// One file of the install, written beside its place and renamed over it
// (flushed first) only when every file of the install is ready.
class InstallFile {
 public:
  InstallFile(std::string path, std::string bytes, mode_t newMode)
      : path_(std::move(path)), bytes_(std::move(bytes)), newMode_(newMode) {}
  const std::string& path() const { return path_; }

  // Makes the folders on the way and writes the new version beside the file.
  bool prepare() {
    made_ = missingFolders(fs::path(path_).parent_path());
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    // What stood there before, to put back should a later step fail.
    previous_ = base::readRegularFile(base::replacementTarget(path_), kMaxLauncherBytes);
    return file_.begin(path_, newMode_) && file_.writeAt(0, bytes_.data(), bytes_.size());
  }
  bool commit() { return committed_ = file_.commit(); }
  bool committed() const { return committed_; }
  // Leaves what was there before: the old version back, a new file and the
  // folders made for it gone.
  void undo() {
    file_.discard();
    if (committed_) {
      if (previous_) base::replaceFileContents(path_, *previous_);
      else ::unlink(path_.c_str());
    }
    std::error_code ec;
    for (const fs::path& folder : made_) fs::remove(folder, ec);  // only when empty
  }

 private:
  std::string path_, bytes_;
  mode_t newMode_;
  base::ReplacementFile file_;
  std::optional<std::string> previous_;
  std::vector<fs::path> made_;
  bool committed_ = false;
};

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
  ui.message(text::FillIn(text::kCannotWriteTo, {ModelName(hostFile)}), text::kCaptionInstall, BoxIcon::Stop);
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

std::string IconPngBytes(const IconImage& image) {
  QImage png(kIconSize, kIconSize, QImage::Format_ARGB32);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      gdi::ColorRef c = image.color(x, y);
      bool screen = image.mask(x, y) != 0;
      QRgb rgb = qRgb(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
      if (screen) rgb = c == 0 ? qRgba(0, 0, 0, 0) : qRgba(0, 0, 0, 255);
      png.setPixel(x, y, rgb);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!png.save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

bool InstallIntoLauncher(Ui& ui, const LauncherPlaces& places, const std::string& launcher, std::string_view iconPath,
                         int index, const IconImage& image) {
  // Read as a regular file of bounded size: a FIFO cannot hang the editor,
  // nor /dev/zero exhaust its memory.
  std::optional<std::string> text = base::readRegularFile(launcher, kMaxLauncherBytes);
  if (!text) {
    const char* why = errno == EFBIG ? "larger than a launcher can be" : base::regularFileErrorText(errno);
    ui.message(text::FillIn(text::kCannotReadLauncher, {ModelName(launcher), why}), text::kCaptionInstall,
               BoxIcon::Stop);
    return false;
  }
  if (!IsLauncher(*text)) {
    ui.message(text::FillIn(text::kNotALauncher, {ModelName(launcher)}), text::kCaptionInstall, BoxIcon::Warning);
    return false;
  }
  std::string name = LauncherName(*text).value_or(fs::path(launcher).stem().string());
  std::string number = index >= 0 ? text::FillIn(text::kIconNumber, {std::to_string(index + 1)}) : std::string();
  std::string question = text::FillIn(text::kReadyToInstall, {iconPath, number, ModelName(name)});
  if (ui.ask(question, text::kCaptionInstall, Buttons::OkCancel, Answer::Ok) != Answer::Ok) return false;

  InstallPlan plan = PlanInstall(places, launcher);
  struct stat st {};
  mode_t mode = ::stat(launcher.c_str(), &st) == 0 ? (st.st_mode & 0777) | 0600 : 0644;
  // Both files are made ready before either takes its place, and a failure
  // takes back what was done: nothing is left of a failed install.
  InstallFile png(plan.pngPath, IconPngBytes(image), 0644);
  InstallFile copy(plan.userCopy, WithIcon(*text, plan.iconName), mode);
  for (InstallFile* file : {&png, &copy}) {
    if (!file->prepare()) {
      png.undo();
      copy.undo();
      cannotWrite(ui, file->path());
      return false;
    }
  }
  if (!png.commit() || !copy.commit()) {
    const std::string failed = png.committed() ? copy.path() : png.path();
    png.undo();
    copy.undo();
    cannotWrite(ui, failed);
    return false;
  }
  refreshCaches(plan, places);
  return true;
}

}  // namespace icon::install

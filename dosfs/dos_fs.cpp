// Drives, current directories and the mapping of names between DOS and host form.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/cp1252.h"
#include "base/ini_file.h"
#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"
#include "dosfs/host_dir.h"
#include "dosfs/path_text.h"

namespace dosfs {
namespace {

constexpr int kDriveC = 2;

int driveIndex(char letter) {
  const char up = foldCase(letter);
  return (up >= 'A' && up <= 'Z') ? up - 'A' : -1;
}

// The real path of an existing host folder, so that the process's working
// directory (always a real path) finds its drive.
std::optional<std::string> realFolder(const std::string& path) {
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  if (!real) return std::nullopt;
  std::optional<HostInfo> info = statHost(real.get());
  if (!info || !info->directory) return std::nullopt;
  return std::string(real.get());
}

// NAME.EXE also stands for an executable NAME, as Linux programs have no extension.
std::optional<std::string> findExecutableFor(const std::string& dir, std::string_view name) {
  constexpr std::string_view kExe = ".EXE";
  if (name.size() <= kExe.size() || !equalIgnoringCase(name.substr(name.size() - kExe.size()), kExe)) {
    return std::nullopt;
  }
  return findChild(dir, name.substr(0, name.size() - kExe.size()), Want::Executable);
}

std::optional<std::string> resolveBelow(const std::string& root, const std::vector<std::string>& parts) {
  if (parts.empty()) return joinHost(root, parts);
  std::string dir = root;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    std::optional<std::string> found = findChild(dir, parts[i], Want::Directory);
    if (!found) return std::nullopt;
    dir = childPath(dir, *found);
  }
  const std::string& last = parts.back();
  std::optional<std::string> found = findChild(dir, last, Want::Anything);
  if (!found) found = findExecutableFor(dir, last);
  return childPath(dir, found.value_or(last));
}

std::string hostDirOf(const std::string& root, const std::string& cwd) {
  if (cwd.empty()) return root.empty() ? "/" : root;
  return root + "/" + cwd;
}

// Host names below a drive's root in DOS form: "home/me" gives "home\me".
std::string dosNames(const std::string& hostRelative) {
  std::string dos = base::utf8ToCp1252(hostRelative);
  for (char& c : dos) {
    if (c == '/') c = '\\';
  }
  return dos;
}

// "C:\" followed by the names below the drive's root.
std::string dosForm(int index, const std::string& hostRelative) {
  return std::string{static_cast<char>('A' + index), ':', '\\'} + dosNames(hostRelative);
}

std::optional<std::string> processDir() {
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec || cwd.native().empty() || cwd.native().front() != '/') return std::nullopt;
  return normalizeHostPath(cwd.native());
}

}  // namespace

DosFs::DosFs() {
  drives_[kDriveC].mapped = true;  // root "" is "/"
  current_ = kDriveC;
  syncFromProcess();
}

// --- drives ---

void DosFs::loadSettings(const base::IniFile& ini) {
  for (const std::string& key : ini.keys("Drives")) {
    std::string_view letter = key;
    if (letter.size() == 2 && letter[1] == ':') letter.remove_suffix(1);
    std::optional<std::string> folder = ini.get("Drives", key);
    if (letter.size() == 1 && folder) assignDrive(letter[0], *folder);
  }
  if (!syncFromProcess()) applyProcessDir();
}

bool DosFs::assignDrive(char letter, const std::string& hostRoot) {
  const int index = driveIndex(letter);
  std::optional<std::string> root = realFolder(hostRoot);
  if (index < 0 || !root) return false;
  Drive& d = drives_[index];
  d.root = *root == "/" ? "" : *root;
  d.cwd.clear();
  d.mapped = true;
  return true;
}

bool DosFs::mapDrive(char letter, const std::string& hostRoot) {
  if (!assignDrive(letter, hostRoot)) return false;
  if (driveIndex(letter) == current_) applyProcessDir();
  return true;
}

const DosFs::Drive* DosFs::drive(char letter) const {
  const int index = driveIndex(letter);
  return (index >= 0 && drives_[index].mapped) ? &drives_[index] : nullptr;
}

bool DosFs::driveExists(char letter) const { return drive(letter) != nullptr; }

std::vector<char> DosFs::drives() const {
  std::vector<char> letters;
  for (int i = 0; i < 26; ++i) {
    if (drives_[i].mapped) letters.push_back(static_cast<char>('A' + i));
  }
  return letters;
}

std::string DosFs::driveRoot(char letter) const {
  const Drive* d = drive(letter);
  if (!d) return "";
  return d->root.empty() ? "/" : d->root;
}

int DosFs::driveHolding(const std::string& hostPath) const {
  int best = -1;
  for (int i = 0; i < 26; ++i) {
    const Drive& d = drives_[i];
    if (!d.mapped || !belowRoot(d.root, hostPath)) continue;
    const size_t bestLength = best < 0 ? 0 : drives_[best].root.size();
    if (best < 0 || d.root.size() > bestLength || (d.root.size() == bestLength && i == current_)) best = i;
  }
  return best;
}

// --- current drive and directories ---

char DosFs::currentDrive() const { return static_cast<char>('A' + current_); }

bool DosFs::setCurrentDrive(char letter) {
  if (!drive(letter)) return false;
  const int previous = current_;
  current_ = driveIndex(letter);
  if (applyProcessDir()) return true;
  // Its directory has gone away: DOS would still find the drive's root.
  std::string& cwd = drives_[current_].cwd;
  const std::string lost = cwd;
  cwd.clear();
  if (applyProcessDir()) return true;
  cwd = lost;
  current_ = previous;
  return false;
}

std::optional<std::string> DosFs::currentDir(char letter) const {
  const Drive* d = drive(letter);
  if (!d) return std::nullopt;
  return dosNames(d->cwd);
}

std::optional<std::string> DosFs::currentHostDir(char letter) const {
  const Drive* d = drive(letter);
  if (!d) return std::nullopt;
  return hostDirOf(d->root, d->cwd);
}

std::string DosFs::currentDirDos() const {
  return dosForm(current_, drives_[current_].cwd);
}

bool DosFs::changeDir(std::string_view dosPath) {
  if (namesNothing(dosPath)) return false;
  const Split s = split(dosPath);
  std::optional<std::string> host = resolve(s);
  if (!host) return false;
  std::optional<HostInfo> info = statHost(*host);
  if (!info || !info->directory) return false;
  const std::string target = normalizeHostPath(*host);
  int index = s.drive ? s.drive - 'A' : current_;
  if (!belowRoot(drives_[index].root, target)) index = driveHolding(target);
  if (index < 0) return false;
  if (index == current_ ? chdir(target.c_str()) != 0 : access(target.c_str(), X_OK) != 0) return false;
  drives_[index].cwd = belowRoot(drives_[index].root, target).value_or("");
  return true;
}

bool DosFs::syncFromProcess() {
  std::optional<std::string> dir = processDir();
  if (!dir) return false;
  const int index = driveHolding(*dir);
  if (index < 0) return false;
  current_ = index;
  drives_[index].cwd = belowRoot(drives_[index].root, *dir).value_or("");
  return true;
}

bool DosFs::applyProcessDir() {
  const Drive& d = drives_[current_];
  return chdir(hostDirOf(d.root, d.cwd).c_str()) == 0;
}

// --- names ---

DosFs::Split DosFs::split(std::string_view path) const {
  Split s;
  std::string_view rest = path;
  if (char letter = driveLetterOf(path)) {
    s.drive = letter;
    rest.remove_prefix(2);
  } else if (path.empty() || path.front() != '/') {
    s.drive = currentDrive();
  }
  s.rooted = !rest.empty() && isSeparator(rest.front());
  for (const std::string& part : splitComponents(rest, kDosSeparators)) s.parts.push_back(base::cp1252ToUtf8(part));
  return s;
}

std::optional<std::vector<std::string>> DosFs::absoluteParts(const Split& s) const {
  std::vector<std::string> parts;
  if (s.drive) {
    const Drive* d = drive(s.drive);
    if (!d) return std::nullopt;
    if (!s.rooted) parts = splitComponents(d->cwd, kHostSeparators);
  }
  appendFolded(parts, s.parts);
  return parts;
}

std::optional<std::string> DosFs::resolve(const Split& s) const {
  std::optional<std::vector<std::string>> parts = absoluteParts(s);
  if (!parts) return std::nullopt;
  return resolveBelow(s.drive ? drives_[s.drive - 'A'].root : std::string(), *parts);
}

std::optional<std::string> DosFs::toHost(std::string_view path) const {
  if (namesNothing(path)) return std::nullopt;
  return resolve(split(path));
}

std::string DosFs::toDos(std::string_view hostPath) const {
  std::string absolute(hostPath);
  if (absolute.empty() || absolute.front() != '/') {
    absolute = childPath(processDir().value_or("/"), absolute);
  }
  const std::string normal = normalizeHostPath(absolute);
  const int index = driveHolding(normal);
  if (index < 0) return base::utf8ToCp1252(normal);
  return dosForm(index, belowRoot(drives_[index].root, normal).value_or(""));
}

}  // namespace dosfs

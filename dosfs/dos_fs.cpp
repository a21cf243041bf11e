// Drives, current directories and the mapping of names between DOS and host form.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/cp1252.h"
#include "base/settings.h"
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
  // A zero byte has to be caught here, as c_str() would end at it and realpath would look up a
  // shorter, different path.
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return std::nullopt;
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  if (!real) return std::nullopt;
  std::optional<HostInfo> info = statHost(real.get());
  if (!info || !info->directory) return std::nullopt;
  return std::string(real.get());
}

// NAME.EXE also stands for an executable NAME, as Linux programs have no extension.
std::optional<std::string> findExecutableFor(const std::string& dir, std::string_view name) {
  const std::optional<std::string_view> program = withoutExeExtension(name);
  if (!program) return std::nullopt;
  return findChild(dir, *program, Want::Executable);
}

std::optional<std::string> resolveBelow(const std::string& root, const std::vector<std::string>& parts) {
  if (parts.empty()) return joinHost(root, parts);
  std::string dir = root;
  // Every part but the last must be an existing directory; the last is handled apart because it
  // may name something still to be created.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    std::optional<std::string> found = findChild(dir, parts[i], Want::Directory);
    if (!found) return std::nullopt;
    dir = childPath(dir, *found);
  }
  const std::string& last = parts.back();
  // Two names that differ from it only in case: neither is meant more than
  // the other, and a third must not be made beside them.
  bool ambiguous = false;
  std::optional<std::string> found = findChild(dir, last, Want::Anything, &ambiguous);
  // The program NAME is tried only after NAME.EXE itself, so a real file of that name wins.
  if (!found && !ambiguous) found = findExecutableFor(dir, last);
  if (ambiguous) return std::nullopt;
  return childPath(dir, found.value_or(last));
}

// Host names below a drive's root in DOS form: {"home", "me"} gives "home\me".
std::string dosNames(const std::vector<std::string>& names) {
  std::string dos;
  for (const std::string& name : names) {
    if (!dos.empty()) dos += '\\';
    dos += shownName(name);
  }
  return dos;
}

// "C:\" followed by the names below the drive's root.
std::string dosForm(int index, const std::vector<std::string>& names) {
  return std::string{static_cast<char>('A' + index), ':', '\\'} + dosNames(names);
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
  // When the working directory cannot be had, C: at its root stays current.
  syncFromProcess();
}

// --- drives ---

void DosFs::mapDrives(const std::vector<base::DriveSetting>& drives) {
  for (const base::DriveSetting& d : drives) assignDrive(d.letter, d.folder);
  // When no mapped drive holds the working directory, the process moves instead to the directory
  // of the current drive.
  if (!syncFromProcess()) applyProcessDir();
}

bool DosFs::assignDrive(char letter, const std::string& hostRoot) {
  const int index = driveIndex(letter);
  std::optional<std::string> root = realFolder(hostRoot);
  // Letter and folder are both checked before the drive is touched, so a failure leaves the old
  // mapping whole.
  if (index < 0 || !root) return false;
  Drive& d = drives_[index];
  // With "/" kept as "", its length is 0 and place prefers any other root that also holds the
  // path.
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

std::optional<DosFs::Place> DosFs::place(const std::string& hostPath, int preferred) const {
  // The preferred drive wins even over a longer root: with C: at / and D: at /home/me/dos, a
  // change to C:\home\me\dos stays on C:.
  if (preferred >= 0 && drives_[preferred].mapped) {
    if (auto names = belowRoot(drives_[preferred].root, hostPath)) return Place{preferred, std::move(*names)};
  }
  std::optional<Place> best;
  for (int i = 0; i < 26; ++i) {
    const Drive& d = drives_[i];
    if (!d.mapped) continue;
    std::optional<std::vector<std::string>> names = belowRoot(d.root, hostPath);
    if (!names) continue;
    const size_t bestLength = best ? drives_[best->drive].root.size() : 0;
    // With the same two drives and none preferred, /home/me/dos/x fits C: with length 0 and D:
    // with length 12, so it becomes D: with {"x"}. Among equal roots the current drive replaces an
    // earlier letter; otherwise the first letter stays.
    if (!best || d.root.size() > bestLength || (d.root.size() == bestLength && i == current_)) {
      best = Place{i, std::move(*names)};
    }
  }
  return best;
}

// --- current drive and directories ---

char DosFs::currentDrive() const { return static_cast<char>('A' + current_); }

bool DosFs::setCurrentDrive(char letter) {
  if (!drive(letter)) return false;
  const int previous = current_;
  // current_ must change before applyProcessDir, which reads it to pick the directory.
  current_ = driveIndex(letter);
  if (applyProcessDir()) return true;
  // Its directory has gone away: DOS would still find the drive's root.
  std::vector<std::string>& cwd = drives_[current_].cwd;
  // The old directory is kept aside so that it can be put back if the root cannot be entered
  // either.
  std::vector<std::string> lost = std::move(cwd);
  cwd.clear();
  if (applyProcessDir()) return true;
  // Both chdir calls failed, so the process still stands where it was, and restoring both values
  // matches that again.
  cwd = std::move(lost);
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
  return joinHost(d->root, d->cwd);
}

std::string DosFs::currentDirDos() const { return dosForm(current_, drives_[current_].cwd); }

bool DosFs::changeDir(std::string_view dosPath) {
  if (namesNothing(dosPath)) return false;
  const Split s = split(dosPath, NameText::Windows1252);
  std::optional<std::string> host = resolve(s);
  if (!host) return false;
  std::optional<HostInfo> info = statHost(*host);
  if (!info || !info->directory) return false;
  const std::string target = normalizeHostPath(*host);
  // A drive in the path, written or filled in by split, is preferred; a host path has drive 0 and
  // prefers the current one.
  std::optional<Place> at = place(target, s.drive ? s.drive - 'A' : current_);
  if (!at) return false;
  // On the current drive chdir is both the test and the move. For another drive the process must
  // stay put, so only the right to enter the folder is tested. Either failure returns before the
  // stored directory changes.
  if (at->drive == current_ ? chdir(target.c_str()) != 0 : access(target.c_str(), X_OK) != 0) return false;
  drives_[at->drive].cwd = std::move(at->names);
  return true;
}

bool DosFs::syncFromProcess() {
  std::optional<std::string> dir = processDir();
  if (!dir) return false;
  std::optional<Place> at = place(*dir);
  if (!at) return false;
  current_ = at->drive;
  drives_[at->drive].cwd = std::move(at->names);
  return true;
}

bool DosFs::applyProcessDir() {
  const Drive& d = drives_[current_];
  return chdir(joinHost(d.root, d.cwd).c_str()) == 0;
}

// --- names ---

DosFs::Split DosFs::split(std::string_view path, NameText text) const {
  // "D:x\y" gives drive D, not rooted, {"x", "y"}; "\TEMP" gives the current drive, rooted,
  // {"TEMP"}; "/srv/x" keeps drive 0.
  Split s;
  std::string_view rest = path;
  if (char letter = driveLetterOf(path)) {
    s.drive = letter;
    rest.remove_prefix(2);
  } else if (path.empty() || path.front() != '/') {
    s.drive = currentDrive();
  }
  s.rooted = !rest.empty() && isSeparator(rest.front());
  for (const std::string& part : splitComponents(rest, kDosSeparators))
    s.parts.push_back(text == NameText::Host ? part : base::cp1252ToUtf8(part));
  return s;
}

std::optional<std::vector<std::string>> DosFs::absoluteParts(const Split& s) const {
  std::vector<std::string> parts;
  if (s.drive) {
    const Drive* d = drive(s.drive);
    if (!d) return std::nullopt;
    // Only a path that is not rooted starts from the drive's directory: with D: in work, "D:a"
    // gives {"work", "a"} and "D:\a" gives {"a"}.
    if (!s.rooted) parts = d->cwd;
  }
  appendFolded(parts, s.parts);
  return parts;
}

std::optional<std::string> DosFs::resolve(const Split& s) const {
  std::optional<std::vector<std::string>> parts = absoluteParts(s);
  if (!parts) return std::nullopt;
  // absoluteParts has already refused unmapped drives, so the index is good here. Drive 0 takes
  // the empty root and is walked from "/".
  return resolveBelow(s.drive ? drives_[s.drive - 'A'].root : std::string(), *parts);
}

std::optional<std::string> DosFs::toHost(std::string_view path) const {
  if (namesNothing(path)) return std::nullopt;
  return resolve(split(path, NameText::Windows1252));
}

std::optional<std::string> DosFs::givenToHost(std::string_view given) const {
  if (namesNothing(given)) return std::nullopt;
  const std::string asGiven(given);
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as being
  // there and is used as given.
  if (lstat(asGiven.c_str(), &st) == 0)
    return asGiven.front() == '/' ? asGiven : childPath(processDir().value_or("/"), asGiven);
  return resolve(split(given, NameText::Host));
}

std::string DosFs::toDos(std::string_view hostPath) const {
  std::string absolute(hostPath);
  if (absolute.empty() || absolute.front() != '/') {
    absolute = childPath(processDir().value_or("/"), absolute);
  }
  const std::string normal = normalizeHostPath(absolute);
  std::optional<Place> at = place(normal);
  return at ? dosForm(at->drive, at->names) : shownName(normal);
}

}  // namespace dosfs

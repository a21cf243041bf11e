/*
 * Moves the DOS current drive and directory to what a typed spec names, and lists what is there.
 * enterPathSpec comes first: it changes directory and gives back the pattern that fileListEntries
 * takes, while directoryListEntries and currentDirectoryText go by the same current directory.
 * What they share is the state in dosfs::fs(), so a change of directory in between changes the
 * lists. selectedName turns a picked entry back into text for a path.
 */
#include "packaging/maker/dir_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "base/collate.h"
#include "dosfs/dosfs.h"

namespace packaging::maker {
namespace {

bool isHostDirectory(const std::optional<std::string>& host) {
  struct stat st {};
  return host && stat(host->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool holds(const std::string& root, const std::string& path) {
  if (root.empty() || root == "/") return true;
  // The character after the root must be a slash: /home/me holds /home/me/x but not /home/me2.
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

char driveLetterOf(std::string_view dir) {
  if (dir.size() >= 2 && dir[1] == ':' && std::isalpha(static_cast<unsigned char>(dir[0])))
    return static_cast<char>(std::toupper(static_cast<unsigned char>(dir[0])));
  return 0;
}

// Makes dir (a DOS or host directory name) the current directory, and its
// drive the current drive.
bool enterDirectory(std::string_view dir) {
  dosfs::DosFs& fs = dosfs::fs();
  const char previous = fs.currentDrive();
  const char letter = driveLetterOf(dir);
  if (letter) {
    if (!fs.setCurrentDrive(letter)) return false;
    // A bare "C:" only selects the drive; when the change of directory fails, the earlier drive is
    // restored.
    if (dir.size() == 2 || fs.changeDir(dir)) return true;
    fs.setCurrentDrive(previous);
    return false;
  }
  const std::optional<std::string> host = fs.toHost(dir);
  // Without a drive letter the directory is tested first, so a wrong name leaves everything as it
  // was.
  if (!isHostDirectory(host) || !fs.changeDir(dir)) return false;
  // A host path outside the current drive lands on the drive that holds it.
  if (!holds(fs.driveRoot(previous), *host)) {
    const std::string dos = fs.toDos(*host);
    if (driveLetterOf(dos)) fs.setCurrentDrive(dos[0]);
  }
  return true;
}

void sortAsListBox(std::vector<std::string>& entries) {
  // Entries that compare equal come out in no fixed order, as std::sort is not stable.
  std::sort(entries.begin(), entries.end(),
            [](const std::string& a, const std::string& b) { return base::lstrcmpi(a.c_str(), b.c_str()) < 0; });
}

}  // namespace

std::optional<std::string> enterPathSpec(std::string_view spec) {
  std::string_view dir = dosfs::directoryPart(spec);
  std::string pattern(dosfs::namePart(spec));
  // A last part that is itself a directory belongs to the path: C:\WORK lists WORK with *.*, not a
  // file of that name.
  if (!pattern.empty() && !dosfs::hasWildcard(pattern) && isHostDirectory(dosfs::fs().toHost(spec))) {
    dir = spec;
    pattern.clear();
  }
  // Wildcards may stand in the last part only; C:\W*\A.TVX is refused before anything changes.
  if (dosfs::hasWildcard(dir)) return std::nullopt;
  if (pattern.empty()) pattern = "*.*";
  if (!dir.empty() && !enterDirectory(dir)) return std::nullopt;
  return pattern;
}

std::vector<std::string> directoryListEntries() {
  dosfs::DosFs& fs = dosfs::fs();
  std::vector<std::string> entries;
  const std::optional<std::string> below = fs.currentDir(fs.currentDrive());
  if (below && !below->empty()) entries.push_back("[..]");
  // A DOS search with this attribute gives plain files too, so directories are picked out by their
  // bit.
  for (const dosfs::FindEntry& e : fs.find("*.*", dosfs::ATTR_DIRECTORY))
    if (e.attr & dosfs::ATTR_DIRECTORY) entries.push_back("[" + e.name + "]");
  for (char letter : fs.drives())
    entries.push_back(std::string("[-") + static_cast<char>(std::tolower(static_cast<unsigned char>(letter))) + "-]");
  sortAsListBox(entries);
  return entries;
}

std::vector<std::string> fileListEntries(std::string_view pattern) {
  dosfs::DosFs& fs = dosfs::fs();
  std::vector<std::string> entries;
  for (const dosfs::FindEntry& e : fs.find(pattern, 0)) entries.push_back(e.name);
  // Linux programs have no ".EXE": a pattern for programs also lists the
  // executable files without an extension that its name part fits, as
  // "NAME.EXE" also opens the program NAME.
  if (const std::optional<std::string_view> namePart = dosfs::withoutExeExtension(pattern)) {
    for (const dosfs::FindEntry& e : fs.find(*namePart, 0))
      if (e.name.find('.') == std::string::npos && access(e.hostPath.c_str(), X_OK) == 0) entries.push_back(e.name);
  }
  sortAsListBox(entries);
  return entries;
}

std::string currentDirectoryText() { return dosfs::fs().currentDirDos(); }

std::string selectedName(std::string_view entry) {
  // Drives are tested before directories, or [-c-] would come out as -c-\.
  if (entry.size() == 5 && entry.substr(0, 2) == "[-" && entry.substr(3) == "-]") return std::string(1, entry[2]) + ":";
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return std::string(entry.substr(1, entry.size() - 2)) + "\\";
  return std::string(entry);
}

}  // namespace packaging::maker

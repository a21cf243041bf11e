/*
 * Turns typed text and folder contents into the strings the file dialogs work with. The text
 * helpers split and resolve paths without touching the disk; the listing and lookup functions
 * convert to a host path first and share one directory walk, which hands names back in model form.
 * Nothing is cached, so each call reads the folder afresh.
 */
#include "iconeditor/dialogs/dialog_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "dosfs/dosfs.h"
#include "iconeditor/model/host_path.h"

namespace icon {
namespace {

// Names equal but for case fall back to byte order, so "A" and "a" sort the same way whatever
// order the folder yields them in.
bool lessNoCase(const std::string& a, const std::string& b) {
  std::string la = LowerAscii(a), lb = LowerAscii(b);
  return la != lb ? la < lb : a < b;
}

// Each entry of the folder with whether it is a directory (links followed).
template <typename Visit>
bool forEachEntry(std::string_view directory, Visit visit) {
  std::string host = HostPath(directory);
  DIR* dir = host.empty() ? nullptr : ::opendir(host.c_str());
  if (!dir) return false;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // An entry that cannot be examined, such as a dangling link, is skipped without ending the
    // walk.
    if (::stat((host + "/" + name).c_str(), &st) != 0) continue;
    visit(ModelName(name), S_ISDIR(st.st_mode), S_ISREG(st.st_mode));
  }
  ::closedir(dir);
  return true;
}

}  // namespace

EditParts SplitEditText(std::string_view text) {
  size_t slash = text.rfind('/');
  // "*.ico" gives "" and "*.ico"; "a/b/" gives "a/b/" and "".
  if (slash == std::string_view::npos) return {"", std::string(text)};
  return {std::string(text.substr(0, slash + 1)), std::string(text.substr(slash + 1))};
}

std::string ResolveDirectory(std::string_view current, std::string_view typed) {
  std::string path = !typed.empty() && typed.front() == '/' ? std::string(typed)
                                                             : std::string(current) + "/" + std::string(typed);
  // Used as a stack: "/a/b/" with "../c" pushes a and b, pops b, pushes c and gives "/a/c/". Empty
  // parts from doubled slashes drop out, and ".." at the root has nothing to pop.
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out = "/";
  for (const std::string& p : parts) out += p + "/";
  return out;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  // An empty name stays empty rather than becoming a bare extension.
  if (name.empty() || HasExtension(name)) return std::string(name);
  return std::string(name) + "." + std::string(extension);
}

std::string ExtensionOf(std::string_view name) {
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

std::optional<std::vector<std::string>> ListDirectories(std::string_view directory) {
  std::vector<std::string> names;
  bool ok = forEachEntry(directory, [&](const std::string& name, bool isDirectory, bool) {
    if (isDirectory && name.front() != '.') names.push_back(name);
  });
  if (!ok) return std::nullopt;
  std::sort(names.begin(), names.end(), lessNoCase);
  std::vector<std::string> entries;
  // Added after the sort so it stays first; resolving beforehand lets "/a/.." count as the root
  // too.
  if (ResolveDirectory(directory, "") != "/") entries.push_back("[..]");
  for (const std::string& n : names) entries.push_back("[" + n + "]");
  return entries;
}

std::vector<std::string> ListFiles(std::string_view directory, std::string_view pattern) {
  std::vector<std::string> names;
  // The result is ignored, so an unreadable folder gives an empty list, where ListDirectories
  // gives none.
  forEachEntry(directory, [&](const std::string& name, bool, bool isFile) {
    if (isFile && name.front() != '.' && dosfs::matchWildcard(pattern, name)) names.push_back(name);
  });
  std::sort(names.begin(), names.end(), lessNoCase);
  return names;
}

std::string DirectoryOfEntry(std::string_view entry) {
  if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']')
    return std::string(entry.substr(1, entry.size() - 2)) + "/";
  return std::string(entry) + "/";
}

std::optional<std::string> ExistingName(std::string_view directory, std::string_view name) {
  std::string host = HostPath(std::string(directory) + std::string(name));
  struct stat st {};
  // The exact name wins over case variants, and an entry of any type counts, folders included.
  if (!host.empty() && ::stat(host.c_str(), &st) == 0) return std::string(name);
  std::optional<std::string> found;
  std::string wanted = LowerAscii(name);
  forEachEntry(directory, [&](const std::string& entry, bool, bool) {
    // Among several case variants the first that readdir returns is kept.
    if (!found && LowerAscii(entry) == wanted) found = entry;
  });
  return found;
}

bool DirectoryExists(std::string_view directory) {
  std::string host = HostPath(directory);
  struct stat st {};
  return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace icon

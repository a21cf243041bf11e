#include "dosfs/host_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "base/cp1252.h"
#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"
#include "dosfs/path_text.h"

namespace dosfs {
namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

// lstat looks at a link itself, so one whose target is gone still occupies its name. The other
// kinds go through statHost, so a link to a directory counts as a directory.
bool isWanted(const std::string& path, Want want) {
  if (want == Want::Anything) {
    struct stat st{};
    return lstat(path.c_str(), &st) == 0;
  }
  std::optional<HostInfo> info = statHost(path);
  if (!info) return false;
  return want == Want::Directory ? info->directory : info->executable;
}

}  // namespace

std::string shownName(std::string_view hostName) {
  std::string shown = base::utf8ToCp1252(hostName, kLostCharacter);
  // A backslash in a host name would part it in two for a script, and "?"
  // or "*" make it a pattern that matches other files: characters the name
  // cannot hold, so that given back it reaches its own file only.
  for (char& c : shown)
    if (c == '\\' || c == '?' || c == '*') c = kLostCharacter;
  return shown;
}

std::optional<HostInfo> statHost(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  HostInfo info;
  info.directory = S_ISDIR(st.st_mode);
  info.regular = S_ISREG(st.st_mode);
  // Directories carry execute bits too, hence the test for a regular file.
  info.executable = info.regular && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
  // Mode bits as well as access(): root may write anything, yet a file
  // without write bits is what users mean by read-only.
  info.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
  info.size = static_cast<uint64_t>(st.st_size);
  info.mtime = static_cast<int64_t>(st.st_mtime);
  return info;
}

std::vector<std::string> listDirectory(const std::string& dir) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirCloser> d(opendir(dir.c_str()));
  if (!d) return names;
  while (const dirent* e = readdir(d.get())) {
    std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The one entry of the folder that matches, and is what is wanted; none,
// with ambiguous set, when two do.
template <typename Matches>
std::optional<std::string> onlyChild(const std::string& dir, Want want, bool& ambiguous, Matches matches) {
  std::optional<std::string> found;
  for (const std::string& entry : listDirectory(dir.empty() ? "/" : dir)) {
    if (!matches(entry) || !isWanted(childPath(dir, entry), want)) continue;
    if (found) {
      ambiguous = true;
      return std::nullopt;
    }
    found = entry;
  }
  return found;
}

// kLostCharacter as the UTF-8 a DOS name becomes.
constexpr std::string_view kLostInUtf8 = "\xC2\xBF";

}  // namespace

std::optional<std::string> findChild(const std::string& dir, std::string_view name, Want want, bool* ambiguous) {
  bool two = false;
  if (ambiguous) *ambiguous = false;
  if (name.empty()) return std::nullopt;
  if (isWanted(childPath(dir, name), want)) return std::string(name);
  std::optional<std::string> found =
      onlyChild(dir, want, two, [&](const std::string& entry) { return equalIgnoringCase(entry, name); });
  // A name a script was shown with characters it cannot hold.
  if (!found && !two && name.find(kLostInUtf8) != std::string_view::npos)
    found = onlyChild(dir, want, two, [&](const std::string& entry) {
      return equalIgnoringCase(base::cp1252ToUtf8(shownName(entry)), name);
    });
  if (ambiguous) *ambiguous = two;
  return found;
}

}  // namespace dosfs

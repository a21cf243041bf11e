/*
 * Asks the host about single paths and folders, and finds a name in a folder without regard to
 * case. findChild builds on the rest: it tests the exact name first and lists the folder only when
 * that fails. Nothing is cached, so answers reflect the disk at the moment of the call.
 */
#include "dosfs/host_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "dosfs/ascii_case.h"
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

std::optional<std::string> findChild(const std::string& dir, std::string_view name, Want want, bool* ambiguous) {
  if (ambiguous) *ambiguous = false;
  if (name.empty()) return std::nullopt;
  if (isWanted(childPath(dir, name), want)) return std::string(name);
  std::optional<std::string> found;
  for (const std::string& entry : listDirectory(dir.empty() ? "/" : dir)) {
    // Only entries of the wanted kind can clash: with a file "Work" and a folder "WORK", a search
    // for the directory "work" finds "WORK" without ambiguity.
    if (!equalIgnoringCase(entry, name) || !isWanted(childPath(dir, entry), want)) continue;
    if (found) {
      if (ambiguous) *ambiguous = true;
      return std::nullopt;
    }
    found = entry;
  }
  return found;
}

}  // namespace dosfs

/*
 * Gives the process a private scratch folder and clears up folders that ended processes left
 * behind. The folder's path sits in one static string, empty until TemporaryDirectory first
 * succeeds; later calls return the same folder for as long as it stands. Making a new one first
 * sweeps the shared directory, then registers the removal at exit. Paths are kept in host form
 * here and turned into model names on return.
 */
#include "iconeditor/model/temporary_directory.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "iconeditor/model/host_path.h"

namespace icon {

namespace {

constexpr std::string_view kFolderPrefix = "ravelle-";

std::string& ownFolder() {
  static std::string folder;  // host path without the final "/"
  return folder;
}

bool isOwnPrivateFolder(const std::string& host) {
  struct stat st {};
  // lstat, not stat, so that a symbolic link fails the directory test whatever it points to.
  return ::lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

void removeTree(const std::string& host) {
  std::error_code ec;
  if (isOwnPrivateFolder(host)) std::filesystem::remove_all(host, ec);  // links inside are not followed
}

}  // namespace

void RemoveFoldersOfEndedProcesses(const std::string& hostFolder, std::string_view prefix) {
  DIR* d = ::opendir(hostFolder.c_str());
  if (!d) return;
  const std::string folder = hostFolder.ends_with('/') ? hostFolder : hostFolder + "/";
  while (const dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (!name.starts_with(prefix)) continue;
    char* end = nullptr;
    const long pid = std::strtol(e->d_name + prefix.size(), &end, 10);
    // With "ravelle-" as prefix, "ravelle-123-abc" gives 123, while "ravelle-123" and
    // "ravelle-x-1" are passed over.
    if (pid <= 0 || pid == ::getpid() || *end != '-') continue;
    // Only ESRCH shows that the process has ended; EPERM means it runs under another user.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    removeTree(folder + std::string(name));
  }
  ::closedir(d);
}

std::string SharedTemporaryDirectory() {
  std::string dir = "/tmp";
  for (const char* name : {"TEMP", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      dir = value;
      break;
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // "/tmp//" becomes "/tmp/", and a bare "/" is not doubled.
  if (dir != "/") dir += '/';
  return ModelName(dir);
}

std::string TemporaryDirectory() {
  std::string& folder = ownFolder();
  // A folder deleted while the program runs is noticed here and replaced by a new one.
  if (folder.empty() || !isOwnPrivateFolder(folder)) {
    const std::string shared = HostName(SharedTemporaryDirectory());
    RemoveFoldersOfEndedProcesses(shared, kFolderPrefix);
    std::string name = shared + std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp writes the final characters over the X's in name itself, so name is the real path
    // afterwards.
    if (!::mkdtemp(name.data())) return {};  // made 0700
    // The static registers the handler once, however often the folder is made again. ownFolder's
    // string was built earlier, so it is destroyed only after the handler has run.
    static const bool registered = std::atexit(RemoveTemporaryDirectory) == 0;
    (void)registered;
    folder = name;
  }
  return ModelName(folder + "/");
}

void RemoveTemporaryDirectory() {
  std::string& folder = ownFolder();
  if (!folder.empty()) removeTree(folder);
  folder.clear();
}

std::string ScratchName(int slot) { return std::string(kScratchPrefix) + std::to_string(slot + 1) + "'"; }

}  // namespace icon

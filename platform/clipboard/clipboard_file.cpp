#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/regular_file.h"
#include "base/replacement_file.h"
#include "base/user_dirs.h"
#include "platform/clipboard/clipboard_file.h"

namespace platform::clipboard {
namespace {

// No program of the kit puts more there (transfer's bound); a larger file is
// not read at all.
constexpr size_t kMaxFileBytes = 16u << 20;

int lockFd = -1;
int lockDepth = 0;

}  // namespace

std::string clipboardFilePath() {
  const char* path = std::getenv("TAVIX_CLIPBOARD");
  if (path && *path) return path;
  const std::string dir = base::runtimeDir();
  return dir.empty() ? "" : dir + "/tavix/clipboard";
}

ClipboardLock::ClipboardLock() {
  if (lockDepth++ > 0) return;
  const std::string path = clipboardFilePath();
  const size_t slash = path.find_last_of('/');
  if (path.empty()) return;
  // The clipboard file itself is replaced by a rename, so the lock is taken
  // on its folder, which stays.
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  base::makeDirs(dir);
  lockFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (lockFd >= 0 && flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

ClipboardLock::~ClipboardLock() {
  if (--lockDepth > 0) return;
  if (lockFd >= 0) close(lockFd);  // and the lock goes with it
  lockFd = -1;
}

std::optional<std::string> readFile() {
  const std::string path = clipboardFilePath();
  if (path.empty()) return std::nullopt;
  ClipboardLock lock;
  return base::readRegularFile(path, kMaxFileBytes);
}

bool writeFile(const std::string& text) {
  const std::string path = clipboardFilePath();
  if (path.empty()) return false;
  ClipboardLock lock;  // makes the folder too
  // A reader never sees half a text: written aside, then renamed into place.
  return base::replaceFileContents(path, text, 0600) == 0;
}

}  // namespace platform::clipboard

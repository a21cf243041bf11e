/*
 * Builds a file under a temporary name and puts it in place with one rename. The order is begin,
 * then writes, then commit; fd_ is open only between begin and commit or discard, and the writing
 * calls fail outside that span. Whatever ends without a commit is removed by discard, which the
 * destructor also calls.
 */
#include "packaging/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace packaging {

std::string replacementTarget(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    // A link that cannot be resolved, such as a dangling one, falls through and path itself is
    // returned.
    if (realpath(path.c_str(), resolved)) return resolved;
  }
  return path;
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::begin(const std::string& target, mode_t mode) {
  discard();
  target_ = replacementTarget(target);
  struct stat st {};
  // A target that does not exist yet is accepted.
  if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;  // never over a directory or device
  const size_t slash = target_.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    // The same directory keeps the rename within one file system. For "/opt/run" and process 321
    // the first try is "/opt/.run.new-321-0".
    temporary_ = dir + "." + name + ".new-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Only a taken name is worth another try.
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) temporary_.clear();
  return fd_ >= 0;
}

bool ReplacementFile::writeAt(uint64_t offset, const void* data, size_t length) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (fd_ >= 0 && length > 0) {
    const ssize_t n = pwrite(fd_, p, length, static_cast<off_t>(offset));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
    p += n;
    offset += static_cast<uint64_t>(n);
    length -= static_cast<size_t>(n);
  }
  return fd_ >= 0;
}

bool ReplacementFile::copyFrom(int fd, uint64_t length, uint64_t& copied) {
  uint8_t buffer[64 * 1024];
  copied = 0;
  while (copied < length) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, length - copied));
    const ssize_t n = pread(fd, buffer, want, static_cast<off_t>(copied));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the source is shorter
    if (!writeAt(copied, buffer, static_cast<size_t>(n))) return false;
    copied += static_cast<uint64_t>(n);
  }
  // A short source also returns true, so the caller must compare copied with length.
  return true;
}

bool ReplacementFile::setMode(mode_t mode) { return fd_ >= 0 && fchmod(fd_, mode) == 0; }

bool ReplacementFile::commit() {
  if (fd_ < 0) return false;
  // The data must be on disk before the rename gives it the target's name. close runs even when
  // the flush failed, so the descriptor is released either way.
  const bool flushed = fsync(fd_) == 0;
  const bool closed = close(fd_) == 0;
  fd_ = -1;
  if (!flushed || !closed || rename(temporary_.c_str(), target_.c_str()) != 0) {
    unlink(temporary_.c_str());
    temporary_.clear();
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacementFile::discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace packaging

/*
 * Holds host descriptors and identifies files by what the kernel reports, not by their names. In
 * UniqueFd -1 means nothing is held, and release, reset and close all leave it that way.
 */
#include "interpreter/commands/file_host.h"

#include <fcntl.h>
#include <unistd.h>

namespace interp {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.release();
  }
  return *this;
}

int UniqueFd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void UniqueFd::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool UniqueFd::close() {
  if (fd_ < 0) return false;
  // release() comes first, so the destructor cannot close the same number again, even when this
  // close fails.
  return ::close(release()) == 0;
}

std::optional<OpenedFile> openForReading(const std::string& hostPath) {
  // O_NONBLOCK keeps a fifo from waiting for a writer; it means nothing for the regular files we keep.
  OpenedFile file{UniqueFd(::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), {}};
  // Asking the open descriptor, not the path, ties the check to the very file that will be read.
  if (!file.fd || fstat(file.fd.get(), &file.info) != 0 || !S_ISREG(file.info.st_mode)) return std::nullopt;
  return file;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa{}, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sameFile(sa, sb);
}

}  // namespace interp

#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace base {

int openRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    close(fd);
    errno = error;
    return -1;
  }
  // Reads of a regular file never block; later readers expect plain reads.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

const char* regularFileErrorText(int error) {
  return error == EINVAL ? "Not a regular file" : std::strerror(error);
}

namespace {

// A character device whose first read, which cannot block, gives nothing.
bool readsAsEmptyDevice(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  char byte = 0;
  const bool empty = fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && read(fd, &byte, 1) == 0;
  close(fd);
  return empty;
}

}  // namespace

std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes, NullDevice nullDevice) {
  const int fd = openRegularFile(path);
  if (fd < 0) {
    const int error = errno;
    if (error == EINVAL && nullDevice == NullDevice::Empty && readsAsEmptyDevice(path)) return std::string();
    errno = error;
    return std::nullopt;
  }
  struct stat st {};
  int error = 0;
  std::string bytes;
  if (fstat(fd, &st) != 0) {
    error = errno;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = EFBIG;
  } else {
    // The size is only a hint (the file may grow while we read): the bound
    // is kept while reading.
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errno;
      if (n <= 0) break;
      if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
        error = EFBIG;
        break;
      }
      bytes.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  if (error != 0) {
    errno = error;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace base

/*
 * Holds a file open for one scope and reads pieces of it by offset, for checks that compare them
 * with the identity text.
 */
#include "packaging/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/regular_file.h"
#include "packaging/runtime_block.h"

namespace packaging {

ReadOnlyFile::ReadOnlyFile(const std::string& path) : fd_(base::openRegularFile(path)) {}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) close(fd_);
}

std::optional<std::vector<uint8_t>> readAt(int fd, uint64_t offset, size_t length) {
  std::vector<uint8_t> bytes(length);
  size_t done = 0;
  while (done < length) {
    const ssize_t n = pread(fd, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // Where 41 bytes are asked for and 30 remain, done is 30 and the zero tail goes.
  bytes.resize(done);
  return bytes;
}

bool beginsWithIdentity(const std::vector<uint8_t>& bytes, size_t length) {
  // Both lengths are tested first so memcmp overruns neither buffer.
  return length <= kIdentityLength && bytes.size() >= length && std::memcmp(bytes.data(), kIdentityText, length) == 0;
}

}  // namespace packaging

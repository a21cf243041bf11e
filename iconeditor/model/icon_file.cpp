/*
 * Opens regular files by host path and gives positioned, buffered reads and unbuffered writes,
 * with failures to open turned into DOS error codes. The position is kept in the object and passed
 * to pread and pwrite, so the descriptor's own offset plays no part and seeking costs no system
 * call. Reads go through one buffer that mirrors a stretch of the file, and writing or truncating
 * discards it. An object owns its descriptor, and a move hands over both descriptor and buffer.
 */
#include "iconeditor/model/icon_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace icon {

namespace {
constexpr size_t kBufferSize = 64 * 1024;

int flagsFor(IconFile::Mode mode) {
  switch (mode) {
    case IconFile::Mode::Read:
      return O_RDONLY;
    case IconFile::Mode::ReadWrite:
      return O_RDWR;
    case IconFile::Mode::Write:
      return O_WRONLY;
    case IconFile::Mode::CreateTruncate:
      return O_RDWR | O_CREAT | O_TRUNC;
    case IconFile::Mode::CreateKeep:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}
}  // namespace

int DosErrorCode(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    default:
      return 5;
  }
}

bool ExistsButCannotBeWritten(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return false;
  // Trying a real open lets the system decide, covering read-only mounts as well as permission
  // bits. Nothing is truncated, and O_NONBLOCK keeps a FIFO without a reader from waiting.
  const int fd = ::open(hostPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  return false;
}

std::optional<IconFile> IconFile::open(const std::string& hostPath, Mode mode, int* error) {
  auto fail = [&](int code) -> std::optional<IconFile> {
    if (error) *error = code;
    return std::nullopt;
  };
  if (hostPath.empty()) return fail(2);
  // O_NONBLOCK keeps a FIFO from blocking the open; regular files ignore it.
  int fd = ::open(hostPath.c_str(), flagsFor(mode) | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return fail(DosErrorCode(errno));
  struct stat st {};
  // The check is made on the open descriptor, so it concerns the very file that will be read or
  // written, even if the name is changed meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(5);
  }
  // A file we change is never left setuid, setgid or sticky.
  if (mode != Mode::Read && (st.st_mode & 07000) != 0 && fchmod(fd, st.st_mode & 0777) != 0) {
    ::close(fd);
    return fail(5);
  }
  if (error) *error = 0;
  return IconFile(fd);
}

IconFile::IconFile(int fd) : fd_(fd) {}

// The member initializers have already set fd_ to -1, so the assignment finds no descriptor to
// close.
IconFile::IconFile(IconFile&& other) noexcept { *this = std::move(other); }

IconFile& IconFile::operator=(IconFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    // The source is left with -1, so its destructor cannot close the descriptor now owned here.
    fd_ = std::exchange(other.fd_, -1);
    position_ = other.position_;
    buffer_ = std::move(other.buffer_);
    bufferSize_ = std::exchange(other.bufferSize_, 0);
    bufferStart_ = other.bufferStart_;
    bufferLength_ = std::exchange(other.bufferLength_, 0);
  }
  return *this;
}

IconFile::~IconFile() {
  if (fd_ >= 0) ::close(fd_);
}

size_t IconFile::read(void* out, size_t count) {
  auto* dest = static_cast<uint8_t*>(out);
  size_t done = 0;
  while (done < count) {
    // seek and skip leave the buffer alone; a move within the buffered stretch is served without
    // another pread.
    bool inBuffer = position_ >= bufferStart_ && position_ < bufferStart_ + bufferLength_;
    if (!inBuffer) {
      if (position_ > static_cast<uint64_t>(INT64_MAX)) break;
      if (!buffer_) {
        // Most icon files are small: a buffer of the file's size does.
        bufferSize_ = static_cast<size_t>(std::clamp<uint64_t>(size(), 1, kBufferSize));
        buffer_ = std::make_unique_for_overwrite<uint8_t[]>(bufferSize_);
      }
      ssize_t n = ::pread(fd_, buffer_.get(), bufferSize_, static_cast<off_t>(position_));
      if (n < 0 && errno == EINTR) continue;
      // End of file and a read error both end in a short count. Emptying the buffer keeps its old
      // bytes from being served later.
      if (n <= 0) {
        bufferLength_ = 0;
        break;
      }
      bufferStart_ = position_;
      bufferLength_ = static_cast<size_t>(n);
    }
    size_t offset = static_cast<size_t>(position_ - bufferStart_);
    // With a 766-byte file fully buffered and the position at 700, a request for 100 takes 66; the
    // next pread finds the end and 66 is returned.
    size_t take = std::min(count - done, bufferLength_ - offset);
    std::memcpy(dest + done, buffer_.get() + offset, take);
    done += take;
    position_ += take;
  }
  return done;
}

size_t IconFile::write(const void* data, size_t count) {
  // Bytes buffered before the write may be out of date after it, so the next read must fetch them
  // again.
  dropBuffer();
  const auto* src = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < count) {
    if (position_ > static_cast<uint64_t>(INT64_MAX)) break;
    ssize_t n = ::pwrite(fd_, src + done, count - done, static_cast<off_t>(position_));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
    position_ += static_cast<uint64_t>(n);
  }
  return done;
}

bool IconFile::skip(int64_t delta) {
  if (delta < 0) {
    // Negating INT64_MIN directly would overflow. Adding 1 first avoids that: -5 gives 4 + 1 = 5.
    uint64_t back = static_cast<uint64_t>(-(delta + 1)) + 1;
    if (back > position_) return false;
    position_ -= back;
  } else {
    position_ += static_cast<uint64_t>(delta);
  }
  return true;
}

uint64_t IconFile::size() const {
  struct stat st {};
  return fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

bool IconFile::truncate(uint64_t length) {
  dropBuffer();
  return ::ftruncate(fd_, static_cast<off_t>(length)) == 0;
}

std::pair<uint64_t, uint64_t> IconFile::identity() const {
  struct stat st {};
  if (fstat(fd_, &st) != 0) return {0, 0};
  // Inode numbers are unique only within one device, so both are needed.
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace icon

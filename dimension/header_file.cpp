#include "dimension/header_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dimension {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::variant<HeaderBytes, ReadFailure> readHeader(const std::string& hostPath) {
  // O_NONBLOCK: opening a fifo must not wait for a writer, and reading a
  // terminal must not wait for a line. Regular files ignore it.
  Fd file(::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return ReadFailure{ReadStep::Open, errno};
  if (::lseek(file.get(), 0, SEEK_SET) != 0) return ReadFailure{ReadStep::Seek, errno};
  HeaderBytes header{};
  size_t got = 0;
  while (got < header.size()) {
    const ssize_t n = ::read(file.get(), header.data() + got, header.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadFailure{ReadStep::Read, errno};
    if (n == 0) return ReadFailure{ReadStep::Read, 0};
    got += static_cast<size_t>(n);
  }
  return header;
}

}  // namespace dimension

#include "tools/transfer/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace tools::transfer {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // False when closing reported an error (a write that did not land).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The file a path finally names: symbolic links followed, so that renaming
// the new file into place replaces the file and not the link.
std::string finalTarget(const std::string& path) {
  char real[PATH_MAX];
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(path.c_str(), real)) return real;
  return path;
}

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

FileResult readTextFile(const std::string& hostPath, size_t maxBytes, std::string& bytes) {
  Fd file(::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return {errno};
  struct stat st {};
  if (fstat(file.get(), &st) != 0) return {errno};
  if (S_ISDIR(st.st_mode)) return {EISDIR};
  if (!S_ISREG(st.st_mode)) return {EINVAL};
  // The size is only a hint (the file may grow while we read); the bound is
  // kept while reading.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return {EFBIG};
  bytes.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {errno};
    if (n == 0) return {};
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) return {EFBIG};
    bytes.append(buf, static_cast<size_t>(n));
  }
}

FileResult replaceFile(const std::string& hostPath, const std::string& bytes) {
  const std::string target = finalTarget(hostPath);
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) return {EISDIR};
  const mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();

  const size_t slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + "/." + name + ".XXXXXX";
  Fd file(mkostemp(temp.data(), O_CLOEXEC));
  if (file.get() < 0) return {errno};
  int error = 0;
  if (!writeAll(file.get(), bytes) || fsync(file.get()) != 0 || fchmod(file.get(), mode) != 0) error = errno;
  if (!file.close() && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return {error};
  }
  return {};
}

}  // namespace tools::transfer

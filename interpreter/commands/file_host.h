#pragma once
// Host file handling shared by the file commands: opening a file the way
// DOS function 3D00h does, and telling whether two names reach one file.
#include <sys/stat.h>

#include <optional>
#include <string>

namespace interp {

// An open host file descriptor, closed when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release();
  void reset();
  // Closes now and says whether the close went well (the last writes may only fail here).
  bool close();

 private:
  int fd_ = -1;
};

// A regular file opened for reading, with what fstat says of it. Never
// blocks: a fifo or a device is refused, as is a directory.
struct OpenedFile {
  UniqueFd fd;
  struct stat info {};
};
std::optional<OpenedFile> openForReading(const std::string& hostPath);

// Both name the same file (the same device and inode): another spelling,
// another case, a link.
bool sameFile(const struct stat& a, const struct stat& b);
// The same for two host paths; false when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace interp

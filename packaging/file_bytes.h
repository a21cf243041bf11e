#pragma once
// Reading a few bytes at a file offset, telling an error from the end of
// the file: the checks refuse a short file and report a failed read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace packaging {

// A file opened for reading, closed when it goes; fd() is -1 when it did not open.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// None on a read error; fewer than length bytes where the file ends first.
std::optional<std::vector<uint8_t>> readAt(int fd, uint64_t offset, size_t length);

// True when bytes begin with the first length characters of the identity text.
bool beginsWithIdentity(const std::vector<uint8_t>& bytes, size_t length);

}  // namespace packaging

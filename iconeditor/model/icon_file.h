#pragma once
// An open container file, by host path. Reads are buffered (the readers take
// a container in many small steps); writes go straight to the file. Only
// regular files are opened, so a name that turns out to be a pipe or a device
// can never block a reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace icon {

class IconFile {
 public:
  enum class Mode {
    Read,            // existing file, read only
    ReadWrite,       // existing file
    Write,           // existing file, write only
    CreateTruncate,  // created when missing, emptied when present
    CreateKeep,      // created when missing, kept when present
  };

  // The open file, or none with `error` set to the DOS error code of the
  // failure (2 file not found, 3 path not found, 4 too many open files,
  // 5 access denied).
  static std::optional<IconFile> open(const std::string& hostPath, Mode mode, int* error = nullptr);

  IconFile(IconFile&& other) noexcept;
  IconFile& operator=(IconFile&& other) noexcept;
  IconFile(const IconFile&) = delete;
  IconFile& operator=(const IconFile&) = delete;
  ~IconFile();

  // Reads up to `count` bytes at the position and moves past them; fewer at
  // the end of the file.
  size_t read(void* out, size_t count);
  bool readExact(void* out, size_t count) { return read(out, count) == count; }
  size_t write(const void* data, size_t count);
  bool writeExact(const void* data, size_t count) { return write(data, count) == count; }

  uint64_t tell() const { return position_; }
  void seek(uint64_t position) { position_ = position; }
  // Moves by `delta`; false (and no move) when that would go before the start.
  bool skip(int64_t delta);
  uint64_t size() const;
  bool truncate(uint64_t length);

  // Device and inode, to tell whether two names are one file.
  std::pair<uint64_t, uint64_t> identity() const;

 private:
  explicit IconFile(int fd);
  void dropBuffer() { bufferLength_ = 0; }

  int fd_ = -1;
  uint64_t position_ = 0;
  std::unique_ptr<uint8_t[]> buffer_;  // made on the first read, no larger than the file
  size_t bufferSize_ = 0;
  uint64_t bufferStart_ = 0;
  size_t bufferLength_ = 0;
};

// True for a file that is there but may not be written (read only,
// immutable): it is refused, though a new file could be put in its place.
bool ExistsButCannotBeWritten(const std::string& hostPath);

// The DOS error code for an errno value.
int DosErrorCode(int errnoValue);

}  // namespace icon

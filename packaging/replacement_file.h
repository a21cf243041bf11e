#pragma once
// A new version of a file, written beside it under a temporary name and
// renamed over it on commit: a failure part-way never leaves a damaged file
// where a working one stood, and a running executable can be replaced.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace packaging {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();  // discards what was not committed
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Starts the new file for target (a host path; a symbolic link is followed,
  // so the file it names is the one replaced). mode is given to open, so the
  // umask applies. False when the directory takes no new file.
  bool begin(const std::string& target, mode_t mode);
  // Every byte written or false: a short write is a failure.
  bool writeAt(uint64_t offset, const void* data, size_t length);
  // Copies up to length bytes from the start of fd to the start of the new
  // file; copied tells how many there were.
  bool copyFrom(int fd, uint64_t length, uint64_t& copied);
  bool setMode(mode_t mode);
  // Flushes the new file to disk and renames it over the target.
  bool commit();
  void discard();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

// The host path a replacement of path writes to: path itself, or the file a
// symbolic link at path names.
std::string replacementTarget(const std::string& path);

}  // namespace packaging

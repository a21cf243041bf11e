#pragma once
// A test's own folder, made fresh under TMPDIR and removed with everything in
// it when the test ends, and whole files read and written as bytes.
#include <sys/types.h>

#include <optional>
#include <string>

namespace tavix_test {

// The whole file; none when it cannot be read.
std::optional<std::string> readBytes(const std::string& path);
// The whole file; "" when it cannot be read.
std::string readFile(const std::string& path);
// Replaces the file's contents; throws when it cannot.
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

class ScratchDir {
 public:
  ScratchDir();  // throws when no folder can be made
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // A real path (no link on the way), without a "/" at the end.
  const std::string& path() const { return path_; }
  std::string path(const std::string& relative) const { return path_ + "/" + relative; }
  std::string operator/(const std::string& relative) const { return path(relative); }

  // Makes the folder and those on the way; returns its path.
  std::string dir(const std::string& relative) const;
  // Writes the bytes, making folders on the way; returns the file's path.
  std::string write(const std::string& relative, const std::string& bytes = "", mode_t mode = 0644) const;
  std::string read(const std::string& relative) const { return readFile(path(relative)); }

 private:
  std::string path_;
};

}  // namespace tavix_test

#pragma once
// A new version of a file, written beside it under a temporary name and
// renamed over it on commit: a failure part-way never leaves a damaged file
// where a working one stood, and a running executable can be replaced.
//
// The temporary is made with O_EXCL | O_NOFOLLOW, so nothing planted under
// its name is ever written through, and is flushed to disk before the rename,
// so after a crash the target is the old file or the new one, whole. Its own
// name is the target's cut short where need be: any name the directory takes
// can be written. The file keeps the permission bits and, as far as we may
// give them, the owner and group of the one it replaces; a new one gets the
// umask's bits. Setuid, setgid and sticky bits never come along. Temporaries
// a killed writer left behind are removed when the next one writes beside
// the same target.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace base {

class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();  // discards what was not committed
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Starts the new file for target (a host path; a symbolic link is followed,
  // so the file it names is the one replaced, unless another user left it in
  // a sticky folder everyone may write to: EACCES). newFileMode is for a
  // target that does not exist yet; the umask applies. False (errno set) when
  // the directory takes no new file or the target is no regular file.
  bool begin(const std::string& target, mode_t newFileMode);
  // Gives the new file these permission bits, whatever the old one had and
  // the umask says (a copy takes its source's).
  bool setMode(mode_t mode);
  // The new file's access and change times (futimens).
  bool setTimes(const struct timespec (&times)[2]);
  // Every byte written or false: a short write is a failure.
  bool writeAt(uint64_t offset, const void* data, size_t length);
  // Copies up to length bytes from the start of fd to the start of the new
  // file; copied tells how many there were.
  bool copyFrom(int fd, uint64_t length, uint64_t& copied);
  // Flushes the new file to disk and renames it over the target.
  bool commit();
  void discard();

 private:
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

// The host path a replacement of path writes to: path itself, or the file a
// symbolic link at path names (never through another user's link in a
// shared sticky folder).
std::string replacementTarget(const std::string& path);

// The whole file replaced by bytes; 0 or the errno of the failure.
int replaceFileContents(const std::string& path, std::string_view bytes, mode_t newFileMode = 0666);

// Permission bits only: what a copy or a replacement may carry over.
constexpr mode_t permissionBits(mode_t mode) { return mode & 0777; }

}  // namespace base

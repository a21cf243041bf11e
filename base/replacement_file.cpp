#include "base/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace base {
namespace {

constexpr std::string_view kTemporaryTag = ".new-";
// The dot, the tag, a process id of up to ten digits, "-" and an attempt
// number below 100.
constexpr size_t kTemporaryExtra = 1 + kTemporaryTag.size() + 10 + 1 + 2;
constexpr long kUsualNameMax = 255;

// The umask can only be read by setting it, so it is put back at once.
mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The part of a target's name its temporaries carry: all of it when the
// temporary's name still fits the directory, else its start, cut where a
// UTF-8 character begins.
std::string temporaryStem(const std::string& dir, const std::string& name) {
  long nameMax = pathconf(dir.empty() ? "." : dir.c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = kUsualNameMax;
  const size_t room = static_cast<size_t>(nameMax) > kTemporaryExtra ? static_cast<size_t>(nameMax) - kTemporaryExtra : 1;
  if (name.size() <= room) return name;
  size_t cut = room;
  while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

// ".STEM.new-PID-N": the temporary of a writer that is gone, made by us.
bool isStaleTemporary(const std::string& dir, const std::string& entry, const std::string& prefix) {
  if (entry.compare(0, prefix.size(), prefix) != 0) return false;
  char* end = nullptr;
  const long pid = std::strtol(entry.c_str() + prefix.size(), &end, 10);
  // The number must be followed by a dash, and our own process is left out, as it may have another
  // replacement under way beside this target.
  if (pid <= 0 || pid == getpid() || *end != '-') return false;
  // Signal 0 only asks whether the process exists. ESRCH alone means it is gone; EPERM means it
  // runs under another user, and its file stays.
  if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return false;
  struct stat st {};
  return lstat((dir + entry).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

void removeStaleTemporaries(const std::string& dir, const std::string& prefix) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    if (isStaleTemporary(dir, e->d_name, prefix)) unlink((dir + e->d_name).c_str());
  }
  closedir(d);
}

// The old file's owner and group where we may give them (root may; anyone
// may keep a group of their own), so replacing a file does not take it
// from its owner.
void keepOwner(int fd, const struct stat& old) {
  if (old.st_uid == geteuid() && old.st_gid == getegid()) return;
  if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
  // Else the group alone; failing that the file stays ours, as a new one would.
  const bool groupKept = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  static_cast<void>(groupKept);
}

// A link someone else left in a folder everyone may write to, such as /tmp:
// the rule the kernel's protected_symlinks applies to opens, which a rename
// onto the link's target would pass by. Our own links, and links of the
// folder's owner, are followed.
bool isForeignLinkInSharedFolder(const std::string& path, const struct stat& link) {
  if (link.st_uid == geteuid()) return false;
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat folder {};
  if (stat(dir.c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != folder.st_uid;
}

}  // namespace

std::string replacementTarget(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && !isForeignLinkInSharedFolder(path, st)) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved)) return resolved;
  }
  return path;
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::begin(const std::string& target, mode_t newFileMode) {
  discard();
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && isForeignLinkInSharedFolder(target, st)) {
    errno = EACCES;  // as the kernel answers an open through such a link
    return false;
  }
  target_ = replacementTarget(target);
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {  // never over a directory or device
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  const mode_t mode = exists ? permissionBits(st.st_mode) : permissionBits(newFileMode) & ~currentUmask();
  const size_t slash = target_.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  const std::string prefix = "." + temporaryStem(dir, name) + std::string(kTemporaryTag);
  removeStaleTemporaries(dir, prefix);
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temporary_ = dir + prefix + std::to_string(getpid()) + "-" + std::to_string(attempt);
    // Private until it is whole; nothing planted under the name is followed.
    fd_ = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    temporary_.clear();
    return false;
  }
  if (exists) keepOwner(fd_, st);
  return setMode(mode);
}

bool ReplacementFile::setMode(mode_t mode) {
  if (fd_ < 0) return false;
  if (fchmod(fd_, permissionBits(mode)) == 0) return true;
  const int error = errno;
  discard();
  errno = error;
  return false;
}

bool ReplacementFile::setTimes(const struct timespec (&times)[2]) { return fd_ >= 0 && futimens(fd_, times) == 0; }

// A partial write goes on from where it stopped. A result of zero sets no errno, so one is
// supplied for the caller.
bool ReplacementFile::writeAt(uint64_t offset, const void* data, size_t length) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (fd_ >= 0 && length > 0) {
    const ssize_t n = pwrite(fd_, p, length, static_cast<off_t>(offset));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) errno = ENOSPC;
      return false;
    }
    p += n;
    offset += static_cast<uint64_t>(n);
    length -= static_cast<size_t>(n);
  }
  return fd_ >= 0;
}

// Reads with pread, so the caller's position in fd does not move. A source shorter than length
// still counts as success; the caller has to look at copied.
bool ReplacementFile::copyFrom(int fd, uint64_t length, uint64_t& copied) {
  uint8_t buffer[64 * 1024];
  copied = 0;
  while (copied < length) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, length - copied));
    const ssize_t n = pread(fd, buffer, want, static_cast<off_t>(copied));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // the source is shorter
    if (!writeAt(copied, buffer, static_cast<size_t>(n))) return false;
    copied += static_cast<uint64_t>(n);
  }
  return true;
}

bool ReplacementFile::commit() {
  if (fd_ < 0) return false;
  // Flushed before the rename, so that the target's name does not come to stand for data that has
  // not reached the disk.
  const bool flushed = fsync(fd_) == 0;
  int error = flushed ? 0 : errno;
  const bool closed = close(fd_) == 0;
  if (!closed && error == 0) error = errno;
  // Forgotten even when close failed, so discard() will not close the number again after it may
  // have been reused.
  fd_ = -1;
  if (!flushed || !closed || rename(temporary_.c_str(), target_.c_str()) != 0) {
    // The first failure is the one reported; unlink below could overwrite errno.
    if (error == 0) error = errno;
    unlink(temporary_.c_str());
    temporary_.clear();
    errno = error;
    return false;
  }
  temporary_.clear();
  return true;
}

void ReplacementFile::discard() {
  // Runs on failure paths and from the destructor, where the caller still needs the original
  // errno. After a commit it finds nothing to do.
  const int error = errno;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  errno = error;
}

int replaceFileContents(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  ReplacementFile file;
  if (!file.begin(path, newFileMode) || !file.writeAt(0, bytes.data(), bytes.size()) || !file.commit())
    return errno != 0 ? errno : EIO;
  return 0;
}

}  // namespace base

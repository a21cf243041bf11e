/*
 * Lists a ZIP archive's members from its central directory without unpacking anything. The end
 * record at the tail of the archive gives the directory's place, size and member count; once these
 * pass the bounds, the directory is read in one piece and walked header by header. All bytes come
 * through a reader callback, so the same parser serves an archive in memory and one on disk. A
 * failed read or a record that does not fit makes the whole result none, not a partial list.
 */
#include "iconeditor/zip/zip_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/little_endian.h"
#include "base/regular_file.h"

namespace icon::zip {

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kMemberSignature = 0x02014b50;
constexpr size_t kEndSize = 22;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kZip64EndSize = 56;
constexpr size_t kMemberHeaderSize = 46;
constexpr size_t kMaxCommentSize = 0xFFFF;
constexpr uint16_t kZip64Extra = 0x0001;

const uint8_t* bytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }
uint64_t get64(const uint8_t* p) { return base::le::get(p, 8); }

struct Directory {
  uint64_t members = 0, size = 0, offset = 0;
};

// The end record, searched back from the end over the longest comment.
std::optional<Directory> findDirectory(const ArchiveBytes& read, uint64_t archiveSize) {
  if (archiveSize < kEndSize) return std::nullopt;
  // The end record is 22 bytes and its comment at most 65535, so no more than the last 65557 bytes
  // are read, however large the archive is.
  const uint64_t tailSize = std::min<uint64_t>(archiveSize, kEndSize + kMaxCommentSize);
  const uint64_t tailStart = archiveSize - tailSize;
  std::optional<std::string> tail = read(tailStart, static_cast<size_t>(tailSize));
  if (!tail) return std::nullopt;
  const uint8_t* t = bytesOf(*tail);
  // The first position tried is the last one where a whole record fits: with a 100-byte tail, at
  // starts at 79 and the decrement makes it 78, which is 100 - 22. The early return for short
  // archives keeps this subtraction from wrapping.
  for (size_t at = tail->size() - kEndSize + 1; at-- > 0;) {
    if (base::le::get32(t + at) != kEndSignature) continue;
    Directory d{base::le::get16(t + at + 10), base::le::get32(t + at + 12), base::le::get32(t + at + 16)};
    // A field with all bits set means the real value did not fit and stands in the ZIP64 end
    // record, so one such field is enough to take all three from there.
    if (d.members == 0xFFFF || d.size == 0xFFFFFFFF || d.offset == 0xFFFFFFFF) {
      // ZIP64: the locator just before the end record says where its own end record is.
      const uint64_t endAt = tailStart + at;
      if (endAt < kZip64LocatorSize) return std::nullopt;
      std::optional<std::string> locator = read(endAt - kZip64LocatorSize, kZip64LocatorSize);
      if (!locator || base::le::get32(bytesOf(*locator)) != kZip64LocatorSignature) return std::nullopt;
      // The locator holds the absolute offset of the ZIP64 end record at byte 8. It comes from the
      // archive unchecked, so the reader has to refuse offsets outside it.
      std::optional<std::string> end = read(get64(bytesOf(*locator) + 8), kZip64EndSize);
      if (!end || base::le::get32(bytesOf(*end)) != kZip64EndSignature) return std::nullopt;
      const uint8_t* e = bytesOf(*end);
      d = {get64(e + 32), get64(e + 40), get64(e + 48)};
    }
    return d;
  }
  return std::nullopt;
}

// The unpacked size from a ZIP64 extra field, which comes first in it.
std::optional<uint64_t> zip64Size(const uint8_t* extra, size_t length) {
  // Extra fields follow one another as a 2-byte id, a 2-byte size and the data. A field of size 5
  // at offset 0 puts the next one at 9.
  for (size_t at = 0; at + 4 <= length;) {
    const uint16_t id = base::le::get16(extra + at), size = base::le::get16(extra + at + 2);
    if (at + 4 + size > length) return std::nullopt;
    if (id == kZip64Extra) return size >= 8 ? std::optional<uint64_t>(get64(extra + at + 4)) : std::nullopt;
    at += 4 + size;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ArchiveMember>> ReadArchiveMembers(const ArchiveBytes& read, uint64_t archiveSize) {
  const std::optional<Directory> d = findDirectory(read, archiveSize);
  // The order matters: offset is compared with the archive size before it is subtracted from it,
  // so the unsigned difference cannot wrap. The size bound also limits how much memory the read
  // below takes.
  if (!d || d->members > kMaxArchiveMembers || d->size > kMaxDirectoryBytes || d->offset > archiveSize ||
      d->size > archiveSize - d->offset) {
    return std::nullopt;
  }
  std::optional<std::string> directory = read(d->offset, static_cast<size_t>(d->size));
  if (!directory) return std::nullopt;
  const uint8_t* p = bytesOf(*directory);
  const size_t size = directory->size();
  std::vector<ArchiveMember> members;
  size_t at = 0;
  for (uint64_t i = 0; i < d->members; ++i) {
    // at never passes size, because the check on total below holds before each advance, so size -
    // at cannot wrap.
    if (size - at < kMemberHeaderSize || base::le::get32(p + at) != kMemberSignature) return std::nullopt;
    const size_t nameLength = base::le::get16(p + at + 28), extraLength = base::le::get16(p + at + 30),
                 commentLength = base::le::get16(p + at + 32);
    // The three lengths are 16-bit, so the sum cannot overflow. An 8-byte name with no extra field
    // or comment gives 54, and the next header starts 54 bytes on.
    const size_t total = kMemberHeaderSize + nameLength + extraLength + commentLength;
    if (size - at < total) return std::nullopt;
    ArchiveMember m;
    m.name.assign(reinterpret_cast<const char*>(p + at + kMemberHeaderSize), nameLength);
    m.size = base::le::get32(p + at + 24);
    if (m.size == 0xFFFFFFFF) {
      std::optional<uint64_t> large = zip64Size(p + at + kMemberHeaderSize + nameLength, extraLength);
      if (!large) return std::nullopt;
      m.size = *large;
    }
    m.folder = !m.name.empty() && m.name.back() == '/';
    members.push_back(std::move(m));
    at += total;
  }
  return members;
}

std::optional<std::vector<ArchiveMember>> ParseArchiveMembers(std::string_view archive) {
  return ReadArchiveMembers(
      [&](uint64_t offset, size_t length) -> std::optional<std::string> {
        // Testing offset first keeps the subtraction from wrapping; adding offset and length
        // instead could overflow.
        if (offset > archive.size() || length > archive.size() - offset) return std::nullopt;
        return std::string(archive.substr(static_cast<size_t>(offset), length));
      },
      archive.size());
}

std::optional<std::vector<ArchiveMember>> ReadArchiveMembers(const std::string& hostPath) {
  const int fd = base::openRegularFile(hostPath);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::vector<ArchiveMember>> members;
  if (::fstat(fd, &st) == 0) {
    members = ReadArchiveMembers(
        [fd](uint64_t offset, size_t length) -> std::optional<std::string> {
          std::string out(length, '\0');
          size_t done = 0;
          // pread may return fewer bytes than asked, so it is repeated from where it stopped. Zero
          // means the file ended early, and that fails the read just as an error does.
          while (done < length) {
            const ssize_t n = ::pread(fd, out.data() + done, length - done, static_cast<off_t>(offset + done));
            if (n <= 0) return std::nullopt;
            done += static_cast<size_t>(n);
          }
          return out;
        },
        static_cast<uint64_t>(st.st_size));
  }
  ::close(fd);
  return members;
}

}  // namespace icon::zip

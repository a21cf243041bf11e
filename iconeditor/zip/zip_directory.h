#pragma once
// What a ZIP archive says it holds: the members its central directory lists,
// with the size each says it has unpacked. Read before anything is unpacked,
// so members too large for an icon are left out and an archive whose icons
// would fill the disk is not unpacked at all. The sizes are the archive's
// claims: the unpacking itself is bounded as well (archive_jobs).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace icon::zip {

struct ArchiveMember {
  std::string name;   // as the archive holds it: bytes, "/" between folders
  uint64_t size = 0;  // unpacked, as the archive says
  bool folder = false;

  // The name without its folders.
  std::string fileName() const { return name.substr(name.rfind('/') + 1); }
};

// At most this many members and this much directory are read: more is no
// archive of icons.
inline constexpr uint64_t kMaxArchiveMembers = 65535;
inline constexpr uint64_t kMaxDirectoryBytes = 16u << 20;

// `length` bytes of the archive at `offset`; none when it has not that many.
using ArchiveBytes = std::function<std::optional<std::string>(uint64_t offset, size_t length)>;

// The members in the order the directory lists them; none when the bytes are
// no ZIP archive, or its directory is damaged or past the bounds.
std::optional<std::vector<ArchiveMember>> ReadArchiveMembers(const ArchiveBytes& bytes, uint64_t archiveSize);
// The same for an archive in memory, and for the regular file at a host path.
std::optional<std::vector<ArchiveMember>> ParseArchiveMembers(std::string_view archive);
std::optional<std::vector<ArchiveMember>> ReadArchiveMembers(const std::string& hostPath);

}  // namespace icon::zip

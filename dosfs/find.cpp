// Find-first/find-next, done at once: every match of one pattern, sorted.
#include <algorithm>

#include "base/cp1252.h"
#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"
#include "dosfs/host_dir.h"
#include "dosfs/path_text.h"

namespace dosfs {
namespace {

// Lists a host folder, matches each name as a script sees it against the last part of the pattern,
// and stats just the names that match. One attribute rule serves both the search, where the
// caller's mask filters entries, and the lookup of a single host path, where it lets everything
// through. An unusable pattern or folder gives an empty list, the same as no match.
constexpr uint64_t kLargestDosSize = 0xFFFFFFFFu;

// The attributes a host entry has, or none when the search leaves it out.
std::optional<uint8_t> attributesFor(const HostInfo& info, bool dotFile, uint8_t wanted) {
  uint8_t attr = 0;
  if (info.directory) {
    attr |= ATTR_DIRECTORY;
  } else if (!info.regular) {
    // Devices, sockets and pipes count as system entries, so a search must ask for that bit to see
    // them.
    attr |= ATTR_SYSTEM;
  }
  if (dotFile) attr |= ATTR_HIDDEN;
  // As on DOS, the read-only bit of a search never leaves anything out.
  if ((attr & ~wanted) != 0) return std::nullopt;
  if (info.readOnly) attr |= ATTR_READONLY;
  return attr;
}

bool byName(const FindEntry& a, const FindEntry& b) {
  const bool before = std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                                   [](char x, char y) { return foldCase(x) < foldCase(y); });
  // Names equal but for case fall back to the host path, so README and readme keep a fixed order
  // although std::sort is not stable.
  if (before || !equalIgnoringCase(a.name, b.name)) return before;
  return a.hostPath < b.hostPath;
}

}  // namespace

std::optional<uint8_t> DosFs::hostAttributes(const std::string& hostPath) {
  std::optional<HostInfo> info = statHost(hostPath);
  if (!info) return std::nullopt;
  const size_t slash = hostPath.rfind('/');
  // With a trailing slash the comparison starts at the end of the string, which is allowed and
  // gives false.
  const bool dotFile = hostPath.compare(slash == std::string::npos ? 0 : slash + 1, 1, ".") == 0;
  return attributesFor(*info, dotFile, 0xFF);
}

std::vector<FindEntry> DosFs::find(std::string_view pattern, uint8_t attr) const {
  std::vector<FindEntry> found;
  const std::string_view wanted = namePart(pattern);
  if (wanted.empty() || namesNothing(pattern)) return found;
  const std::string_view dirText = directoryPart(pattern);
  std::optional<std::string> dir = dirText.empty() ? currentHostDir(currentDrive()) : toHost(dirText);
  if (!dir) return found;
  for (const std::string& hostName : listDirectory(*dir)) {
    std::string dosName = shownName(hostName);
    if (!matchWildcard(wanted, dosName)) continue;
    std::string path = childPath(*dir, hostName);
    std::optional<HostInfo> info = statHost(path);
    if (!info) continue;  // a dangling link
    // The dot is looked for in the host name, as dosName may have had characters replaced.
    std::optional<uint8_t> entryAttr = attributesFor(*info, hostName.front() == '.', attr);
    if (!entryAttr) continue;
    FindEntry e;
    e.name = std::move(dosName);
    e.hostPath = std::move(path);
    // A 5 GiB file shows as 0xFFFFFFFF; the cast alone would wrap it to 1 GiB.
    e.size = static_cast<uint32_t>(std::min(info->size, kLargestDosSize));
    // Both fields are 0 for a time outside 1980 to 2107.
    packStamp(info->mtime, e.date, e.time);
    e.attr = *entryAttr;
    found.push_back(std::move(e));
  }
  std::sort(found.begin(), found.end(), byName);
  return found;
}

}  // namespace dosfs

/*
 * Turns a script's name into host paths and unlinks them one at a time. Plain and wildcard names
 * both end in deleteHostFile, so its attribute check covers either route.
 */
#include "interpreter/commands/file_delete.h"

#include <unistd.h>

#include "dosfs/dosfs.h"
#include "interpreter/commands/file_names.h"

namespace interp {

bool deleteHostFile(const std::string& hostPath) {
  std::optional<uint8_t> attr = dosfs::DosFs::hostAttributes(hostPath);
  // On Linux unlink does not look at the file's own write permission, so the read-only attribute
  // has to be tested here.
  if (!attr || (*attr & (dosfs::ATTR_READONLY | dosfs::ATTR_DIRECTORY))) return false;
  return unlink(hostPath.c_str()) == 0;
}

bool deleteInOrder(const std::vector<std::string>& hostPaths) {
  bool deleted = false;
  for (const std::string& path : hostPaths) {
    if (!deleteHostFile(path)) break;
    deleted = true;
  }
  return deleted;
}

bool deleteFiles(std::string_view written) {
  std::optional<std::string> name = wildcardCommandName(written, kDeleteNameBuffer);
  if (!name) return false;
  dosfs::DosFs& fs = dosfs::fs();
  if (!dosfs::hasWildcard(*name)) {
    std::optional<std::string> host = fs.toHost(*name);
    return host && deleteHostFile(*host);
  }
  std::vector<std::string> matches;
  for (const dosfs::FindEntry& e : fs.find(*name, 0)) matches.push_back(e.hostPath);
  // With no match the list is empty, and deleteInOrder returns false.
  return deleteInOrder(matches);
}

}  // namespace interp

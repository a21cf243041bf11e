/*
 * Checks a script's directory or drive name by DOS rules, then acts on the host or on the shared
 * dosfs object. Making and removing go through hostOf to a host path; changing directory or drive
 * is handed to dosfs.
 */
#include "interpreter/commands/file_directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "dosfs/dosfs.h"
#include "interpreter/commands/file_host.h"
#include "interpreter/commands/file_names.h"

namespace interp {
namespace {

std::optional<std::string> hostOf(std::string_view written) {
  if (dosRefusesName(written)) return std::nullopt;
  return dosfs::fs().toHost(written);
}

// Goes by device and inode through sameFile, so a link to a drive's root or current directory
// counts as well.
bool inUseByADrive(const std::string& hostDir) {
  const dosfs::DosFs& fs = dosfs::fs();
  for (char letter : fs.drives()) {
    if (sameFile(hostDir, fs.driveRoot(letter))) return true;
    std::optional<std::string> current = fs.currentHostDir(letter);
    if (current && sameFile(hostDir, *current)) return true;
  }
  return false;
}

}  // namespace

bool makeDirectory(std::string_view written) {
  std::optional<std::string> host = hostOf(written);
  return host && mkdir(host->c_str(), 0777) == 0;
}

bool removeDirectory(std::string_view written) {
  std::optional<std::string> host = hostOf(written);
  return host && !inUseByADrive(*host) && rmdir(host->c_str()) == 0;
}

bool changeDirectory(std::string_view written) { return !dosRefusesName(written) && dosfs::fs().changeDir(written); }

bool changeDisk(std::string_view text) {
  if (text.empty()) return false;
  // Only the first character counts: "d:\x" selects D, and whatever follows is ignored.
  char letter = text.front();
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return false;
  dosfs::DosFs& fs = dosfs::fs();
  // A drive without a current directory is refused before any switch is tried.
  return fs.currentDir(letter).has_value() && fs.setCurrentDrive(letter);
}

}  // namespace interp

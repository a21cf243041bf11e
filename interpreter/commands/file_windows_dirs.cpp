/*
 * Works out the directories scripts see as the Windows and system ones. A non-empty setting wins
 * over the default folder, which is created on each such request before its path is turned into
 * DOS form.
 */
#include "interpreter/commands/file_windows_dirs.h"

#include <optional>

#include "base/settings.h"
#include "base/user_dirs.h"
#include "dosfs/dosfs.h"

namespace interp {
namespace {

std::string defaultWindowsHost() { return base::dataHome() + "/tavix/windows"; }

std::string directoryFor(const std::string& set, const std::string& defaultHost) {
  dosfs::DosFs& fs = dosfs::fs();
  if (!set.empty()) {
    // The settings file's text is the user's, as they wrote it: host bytes.
    std::optional<std::string> host = fs.givenToHost(set);
    return host ? fs.toDos(*host) : dosfs::shownName(set);
  }
  base::makeDirs(defaultHost);
  return fs.toDos(defaultHost);
}

}  // namespace

std::string windowsDirectory(const base::Settings& settings) {
  return directoryFor(settings.windowsDir, defaultWindowsHost());
}

std::string systemDirectory(const base::Settings& settings) {
  // Built on the default Windows folder even when windowsDir is set, so moving one directory does
  // not move the other.
  return directoryFor(settings.systemDir, defaultWindowsHost() + "/system");
}

}  // namespace interp

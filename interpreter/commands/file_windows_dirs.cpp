#include "interpreter/commands/file_windows_dirs.h"

#include <optional>
#include <string_view>

#include "base/cp1252.h"
#include "base/ini_file.h"
#include "base/user_dirs.h"
#include "dosfs/dosfs.h"

namespace interp {
namespace {

std::string defaultWindowsHost() { return base::dataHome() + "/tavix/windows"; }

std::string directoryFor(std::string_view key, const std::string& defaultHost) {
  base::IniFile ini;
  ini.load(base::tavixIniPath());
  dosfs::DosFs& fs = dosfs::fs();
  if (std::optional<std::string> set = ini.get("Paths", key); set && !set->empty()) {
    const std::string written = base::utf8ToCp1252(*set);
    std::optional<std::string> host = fs.toHost(written);
    return host ? fs.toDos(*host) : written;
  }
  base::makeDirs(defaultHost);
  return fs.toDos(defaultHost);
}

}  // namespace

std::string windowsDirectory() { return directoryFor("Windows", defaultWindowsHost()); }
std::string systemDirectory() { return directoryFor("System", defaultWindowsHost() + "/system"); }

}  // namespace interp

#include "base/ini_file.h"
#include "base/user_dirs.h"
#include "dosfs/dosfs.h"

namespace dosfs {
namespace {

DosFs fromSettings() {
  DosFs made;
  base::IniFile ini;
  ini.load(base::tavixIniPath());  // an unreadable file leaves every default
  made.loadSettings(ini);
  return made;
}

}  // namespace

DosFs& fs() {
  static DosFs instance = fromSettings();
  return instance;
}

}  // namespace dosfs

/*
 * The first fs() call builds the shared DosFs from the settings, which may also change the
 * process's working directory.
 */
#include "base/settings.h"
#include "dosfs/dosfs.h"

namespace dosfs {
namespace {

DosFs fromSettings() {
  DosFs made;
  made.mapDrives(base::processSettings().drives);
  return made;
}

}  // namespace

DosFs& fs() {
  static DosFs instance = fromSettings();
  return instance;
}

}  // namespace dosfs

#include "platform/qt/qt_start.h"

#include <cstdlib>
#include <string>

#include "base/user_dirs.h"
#include "platform/x11/display.h"

namespace platform::qt {

bool qtCanStart() { return x11::windowsCanOpen(); }

void provideRuntimeDir() {
  const char* set = std::getenv("XDG_RUNTIME_DIR");
  if (set && *set) return;
  const std::string dir = base::runtimeDir();  // empty when it is not a folder of ours alone
  if (!dir.empty()) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

}  // namespace platform::qt

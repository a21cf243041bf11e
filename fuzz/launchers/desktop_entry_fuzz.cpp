// The launcher reader and writer on any bytes: no crash, and setting the
// icon keeps the launcher a launcher with its name, and twice is once.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "iconeditor/install/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bool launcher = icon::install::isLauncher(text);
  auto name = icon::install::launcherName(text);
  std::string once = icon::install::withIcon(text, "ravelle-x");
  if (icon::install::isLauncher(once) != launcher) std::abort();
  if (launcher && icon::install::launcherName(once) != name) std::abort();
  if (icon::install::withIcon(once, "ravelle-x") != once) std::abort();
  if (!launcher && once != text) std::abort();
  return 0;
}

// The launcher reader and writer on any bytes: no crash, and setting the
// icon keeps the launcher a launcher with its name, and twice is once.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "iconeditor/install/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bool launcher = icon::install::IsLauncher(text);
  auto name = icon::install::LauncherName(text);
  std::string once = icon::install::WithIcon(text, "ravelle-x");
  if (icon::install::IsLauncher(once) != launcher) std::abort();
  if (launcher && icon::install::LauncherName(once) != name) std::abort();
  if (icon::install::WithIcon(once, "ravelle-x") != once) std::abort();
  if (!launcher && once != text) std::abort();
  return 0;
}

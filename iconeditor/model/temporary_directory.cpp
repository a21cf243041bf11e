/*
 * Takes the first environment variable that is set and not empty, then evens out its trailing
 * slashes before converting the UTF-8 path.
 */
#include "iconeditor/model/temporary_directory.h"

#include <cstdlib>

#include "base/cp1252.h"

namespace icon {

std::string TemporaryDirectory() {
  std::string dir = "/tmp";
  for (const char* name : {"TEMP", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      dir = value;
      break;
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // The root stays "/", while "/work//" ends as "/work/".
  if (dir != "/") dir += '/';
  return base::utf8ToCp1252(dir);
}

std::string ScratchName(int slot) { return std::string(kScratchPrefix) + std::to_string(slot + 1) + "'"; }

}  // namespace icon

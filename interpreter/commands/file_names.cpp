/*
 * Holds the name rules shared by the commands that copy, move, delete and open files or handle
 * directories.
 */
#include "interpreter/commands/file_names.h"

#include "dosfs/dosfs.h"

namespace interp {

bool endsWithSeparator(std::string_view name) { return !name.empty() && (name.back() == '\\' || name.back() == '/'); }

// With a buffer of 256, a name of 255 bytes fits and one of 256 does not.
bool fitsBuffer(std::string_view name, size_t bufferSize) { return name.size() + 1 <= bufferSize; }

std::optional<std::string> wildcardCommandName(std::string_view written, size_t bufferSize) {
  std::string name(written);
  if (endsWithSeparator(name)) name += "*.*";
  if (!fitsBuffer(name, bufferSize)) return std::nullopt;
  return name;
}

bool dosRefusesName(std::string_view name) { return name.empty() || dosfs::hasWildcard(name); }

}  // namespace interp

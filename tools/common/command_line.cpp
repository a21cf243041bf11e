#include "tools/common/command_line.h"

#include <sys/stat.h>

#include "base/cp1252.h"
#include "dosfs/dosfs.h"

namespace tools {

std::string joinArguments(int first, int argc, char** argv) {
  std::string joined;
  for (int i = first; i < argc; ++i) {
    if (i > first) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

std::optional<std::string> hostPathArgument(std::string_view argument) {
  if (argument.empty() || argument.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string asTyped(argument);
  struct stat st {};
  if (lstat(asTyped.c_str(), &st) == 0) return asTyped;
  // The DOS view holds Windows-1252 names; a name it cannot hold is no DOS
  // name and is taken as the host path it is.
  const std::string dos = base::utf8ToCp1252(argument);
  if (base::cp1252ToUtf8(dos) != argument) return asTyped;
  return dosfs::fs().toHost(dos);
}

}  // namespace tools

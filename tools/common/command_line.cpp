#include "tools/common/command_line.h"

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
  return dosfs::fs().givenToHost(argument);
}

}  // namespace tools

#pragma once
// The one convention every kit program keeps on its command line: "--help"
// (or "-h") alone asks for the usage on standard output and exit status 0,
// with or without a display.
#include <cstring>

namespace base {

inline bool asksForHelp(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

}  // namespace base

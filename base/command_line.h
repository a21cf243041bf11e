#pragma once
// The conventions every kit program keeps on its command line, with or
// without a display: "--help" (or "-h") alone prints the usage on standard
// output, "--version" alone the program's name and the kit's version; both
// end with exit status 0.
#include <cstdio>
#include <cstring>

#include "base/version.h"

namespace base {

inline bool asksForHelp(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

inline bool asksForVersion(int argc, char** argv) { return argc == 2 && std::strcmp(argv[1], "--version") == 0; }

// Answers --help with usage and --version with "NAME VERSION"; true when it
// answered, and the program ends with status 0.
inline bool answersStandardOption(int argc, char** argv, const char* name, const char* usage) {
  if (asksForHelp(argc, argv)) {
    std::fputs(usage, stdout);
    return true;
  }
  if (asksForVersion(argc, argv)) {
    std::printf("%s %s\n", name, TAVIX_VERSION);
    return true;
  }
  return false;
}

}  // namespace base

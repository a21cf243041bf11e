#pragma once
// ravelle's command-line use, beside the window program:
//   ravelle --list FILE         one line per icon: index, name, file offset
//   ravelle --extract FILE DIR  each icon as a one-image ICO file in DIR
// FILE is an ICO, RVL, ICA or NE file, or a directory (or pattern) of ICO
// files. Messages go to standard error; the exit code is 0 only when every
// icon was read (and written).
#include <ostream>
#include <string>
#include <vector>

namespace icon::cli {

// What the program takes, for --help and usage errors.
void PrintUsage(std::ostream& out);

// True when the arguments ask for the command-line use: any long option
// (an unknown one is a usage error, never the windows).
bool IsCommandLineUse(const std::vector<std::string>& args);

// Runs it and returns the exit code (2 for a usage error).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace icon::cli

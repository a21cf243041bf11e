// ravelle: the icon editor. The command-line use lists and extracts the
// icons of a container; the window program comes with the editor's windows.
#include <iostream>
#include <string>
#include <vector>

#include "iconeditor/cli/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return icon::cli::runCommandLine(args, std::cout, std::cerr);
}

// ravelle: the icon editor. With --list or --extract it works on the
// command line and needs no display; otherwise it opens its windows.
#include <iostream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "iconeditor/cli/command_line.h"
#ifdef RAVELLE_WINDOWS
#include "iconeditor/app/startup.h"
#include "platform/x11/display.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (base::asksForHelp(argc, argv)) {
    icon::cli::PrintUsage(std::cout);
    return 0;
  }
  if (base::asksForVersion(argc, argv)) {
    std::cout << "ravelle " TAVIX_VERSION "\n";
    return 0;
  }
  if (icon::cli::IsCommandLineUse(args)) return icon::cli::RunCommandLine(args, std::cout, std::cerr);
#ifdef RAVELLE_WINDOWS
  if (!platform::x11::windowsCanOpen()) {
    std::cerr << "ravelle: no display to open a window on; --list and --extract work without one\n";
    return 1;
  }
  return icon::app::RunApplication(argc, argv);
#else
  std::cerr << "ravelle: this build has no windows; --list and --extract work\n";
  icon::cli::PrintUsage(std::cerr);
  return 2;
#endif
}

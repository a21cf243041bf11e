#pragma once
// tavix --windows: the window spy. It shows the desktop's top-level windows
// as the window commands find them, once or as they change: on a display
// through the display side's window code, without one the simulated desktop
// of the headless input script.
#include <string>
#include <vector>

namespace authoring {

struct SpyOptions {
  bool follow = false;
  unsigned intervalMs = 250;
};

// The words after --windows; headless as tavix's --headless asked. The
// display side may take its own options out of argv.
int windowSpy(const std::vector<std::string>& args, bool headless, int& argc, char** argv);

}  // namespace authoring

// winclose: asks the top-level window with the given caption to close, as
// the window's own close button would.
//   winclose TITLE
// The whole rest of the command line is the title. Exit code 0 when such a
// window was found and asked, 1 otherwise.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "platform/x11/desktop_windows.h"
#include "tools/common/command_line.h"
#include "tools/winclose/window_search.h"

constexpr const char* kUsage =
    "usage: winclose TITLE\n"
    "Asks the top-level window with that caption (any case) to close, as its\n"
    "close button would. The rest of the command line is the title. Exit\n"
    "status 0 when such a window was found, 1 otherwise.\n";

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "winclose", kUsage)) return 0;
  if (argc < 2) {
    std::fputs("usage: winclose TITLE\n", stderr);
    return 1;
  }
  const std::string titleUtf8 = tools::joinArguments(1, argc, argv);
  std::unique_ptr<platform::x11::DesktopWindows> desktop = platform::x11::DesktopWindows::open();
  if (!desktop) {
    std::fputs("winclose: no display to find windows on\n", stderr);
    return 1;
  }
  const std::optional<xcb_window_t> window =
      tools::winclose::findWindowByTitle(*desktop, base::utf8ToCp1252(titleUtf8));
  if (!window || !desktop->close(*window)) {
    std::fprintf(stderr, "winclose: no window is titled \"%s\"\n", titleUtf8.c_str());
    return 1;
  }
  desktop->sync();
  return 0;
}

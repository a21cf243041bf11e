// TVX_embd: stamps an icon image, a module name and a window style into a
// runtime image, or checks that a file is one; the outcome is left on the
// clipboard. Boxes are desktop message boxes where there is a display and
// lines on standard error where there is none.
//   TVX_embd FILE ICON NAME STYLE | TVX_embd FILE CHECK | TVX_embd V
#include <cstdio>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/document_path.h"
#include "base/cp1252.h"
#include "packaging/embd/embd_run.h"
#include "platform/clipboard/clipboard.h"

#ifdef TAVIX_EMBD_DESKTOP_BOXES
#include "packaging/windows/embd_boxes.h"
#endif

namespace {

class ConsoleReporter : public packaging::embd::Reporter {
 public:
  void messageBox(const std::string& text, const std::string& caption, uint32_t) override {
    std::string lines = base::cp1252ToUtf8(text);
    for (char& c : lines)
      if (c == '\r') c = '\n';
    std::fprintf(stderr, "TVX_embd: %s: %s\n", base::cp1252ToUtf8(caption).c_str(), lines.c_str());
  }
  bool leaveOnClipboard(const std::string& text) override { return platform::clipboard::leaveText(text); }
};

std::string usage() {
  return "usage: TVX_embd FILE ICON NAME STYLE   stamp a runtime image\n"
    "       TVX_embd FILE CHECK              is FILE a runtime image?\n"
    "       TVX_embd V                       the version\n"
    "  FILE   a runtime image made by TVX_make\n"
    "  ICON   an .ico file with a 32 x 32 sixteen-colour image: the program's icon\n"
    "  NAME   the program's name, five characters\n"
    "  STYLE  the window style as a number of style bits, 11001010 for a captioned\n"
    "         window with system menu and minimize box\n"
         "         (" + base::documentPath("runtime-images.md") + ")\n" +
         "The outcome is left on the clipboard; messages are boxes on a display, lines\n"
         "on standard error without one. \"?\" or \"HELP\" shows the usage as a message.\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "TVX_embd", usage().c_str())) return 0;
  // The messages show the arguments in Windows-1252; the paths are used as given.
  std::vector<std::string> given(argv + 1, argv + argc), args;
  for (const std::string& a : given) args.push_back(base::utf8ToCp1252(a));
  ConsoleReporter console;
#ifdef TAVIX_EMBD_DESKTOP_BOXES
  if (auto boxes = packaging::windows::desktopBoxes(argc, argv, console))
    return packaging::embd::runEmbd(std::move(args), *boxes, given);
#endif
  return packaging::embd::runEmbd(std::move(args), console, std::move(given));
}

// TVX_embd: stamps an icon image, a module name and a window style into a
// runtime image, or checks that a file is one; the outcome is left on the
// clipboard. Boxes are desktop message boxes where there is a display and
// lines on standard error where there is none.
//   TVX_embd FILE ICON NAME STYLE | TVX_embd FILE CHECK | TVX_embd V
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "packaging/embd/embd_run.h"
#include "platform/clipboard/clipboard.h"

#ifdef TAVIX_EMBD_DESKTOP_BOXES
#include <QApplication>

#include "platform/x11/x_connection.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/text.h"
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

#ifdef TAVIX_EMBD_DESKTOP_BOXES
// The application object is made only when a box is due, so a run that
// leaves only its clipboard text never starts Qt.
class DesktopReporter : public ConsoleReporter {
 public:
  DesktopReporter(int& argc, char** argv) : argc_(argc), argv_(argv) {}
  void messageBox(const std::string& text, const std::string& caption, uint32_t style) override {
    if (!app_) {
      platform::qt::provideRuntimeDir();
      app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    platform::qt::runMessageBox(nullptr, platform::qt::toQt(text), platform::qt::toQt(caption), style);
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
};

// Boxes need an X display that Qt will use; any other Qt platform (offscreen
// in tests) would show a box nobody can answer.
bool desktopBoxesWanted() {
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (qpa && *qpa && std::strncmp(qpa, "xcb", 3) != 0) return false;
  return platform::xconn::XConnection::open() != nullptr;
}
#endif

}  // namespace

constexpr const char* kUsage =
    "usage: TVX_embd FILE ICON NAME STYLE   stamp a runtime image\n"
    "       TVX_embd FILE CHECK              is FILE a runtime image?\n"
    "       TVX_embd V                       the version\n"
    "  FILE   a runtime image made by TVX_make\n"
    "  ICON   an .ico file with a 32 x 32 sixteen-colour image: the program's icon\n"
    "  NAME   the program's name, five characters\n"
    "  STYLE  the window style as a number of style bits, 11001010 for a captioned\n"
    "         window with system menu and minimize box (docs/runtime-images.md)\n"
    "The outcome is left on the clipboard; messages are boxes on a display, lines\n"
    "on standard error without one. \"?\" or \"HELP\" shows the usage as a message.\n";

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "TVX_embd", kUsage)) return 0;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(base::utf8ToCp1252(argv[i]));
#ifdef TAVIX_EMBD_DESKTOP_BOXES
  if (desktopBoxesWanted()) {
    DesktopReporter reporter(argc, argv);
    return packaging::embd::runEmbd(std::move(args), reporter);
  }
#endif
  ConsoleReporter reporter;
  return packaging::embd::runEmbd(std::move(args), reporter);
}

/*
 * Starts Qt, shows the main window with step 11 open and runs the event loop until the window ends
 * it; when Qt cannot start, it prints a hint and returns 1.
 */
#include "packaging/windows/maker_app.h"

#include <QApplication>

#include <cstdio>
#include <utility>

#include "packaging/windows/maker_window.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/work_area.h"

namespace packaging::windows {

int runMakerWindows(int argc, char** argv, maker::ScriptCheck check, const std::string& besideInterpreter) {
  if (!platform::qt::qtCanStart()) {
    std::fputs("TVX_make: no display for its windows; without one, use\n"
               "  TVX_make --script SCRIPT --output PROGRAM\n", stderr);
    return 1;
  }
  platform::qt::provideRuntimeDir();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the end is the main window's WM_DESTROY
  // Declared after app so that it is destroyed first: no widget may outlive the QApplication.
  packaging::maker::MakerWindow window(std::move(check), besideInterpreter);
  platform::qt::keepInsideWorkArea(&window);
  window.show();
  window.openStep(11);
  app.exec();
  return 0;
}

}  // namespace packaging::windows

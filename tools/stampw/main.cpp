// stampw: the front end of TVX_embd. The shell puts its installation
// directory and its working folder on the clipboard before it starts us;
// the file dialogs begin there (start_folder.h). The clipboard only ever
// says where to look for files: the TVX_embd we run is the kit's own
// (stamper_search.h).
#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "platform/clipboard/clipboard.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/work_area.h"
#include "tools/stampw/stamp_dialog.h"
#include "tools/stampw/stamper_search.h"
#include "tools/stampw/start_folder.h"

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "stampw",
                                  "usage: stampw\n"
                                  "The stamping dialog of the Brantis shell: asks for a runtime image, an\n"
                                  "icon, a five-character name and a window style, runs TVX_embd with them\n"
                                  "and shows its answer. Its file dialogs begin in the folder the clipboard\n"
                                  "names (the shell leaves its own there, then the one it works in).\n"
                                  "Needs a display.\n"))
    return 0;
  if (!platform::qt::qtCanStart()) {
    std::fputs("stampw: no display to open a window on\n", stderr);
    return 1;
  }
  platform::qt::provideRuntimeDir();  // else Qt warns of it on standard error
  QApplication app(argc, argv);
  const QString startDir = QString::fromStdString(tools::stampw::dialogsFolder(
      platform::clipboard::readText(), QCoreApplication::applicationDirPath().toStdString()));
  const std::optional<std::string> stamper =
      tools::stampw::findStamper(QCoreApplication::applicationDirPath().toStdString());
  tools::stampw::StampDialog dialog(startDir, stamper ? QString::fromStdString(*stamper) : QString());
  platform::qt::keepInsideWorkArea(&dialog);
  dialog.show();
  return app.exec();
}

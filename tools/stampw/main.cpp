// stampw: the front end of TVX_embd. The shell puts its installation
// directory on the clipboard before it starts us; that is where the file
// dialogs begin. The clipboard only ever says where to look for files:
// the TVX_embd we run is the kit's own (stamper_search.h).
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "platform/clipboard/clipboard.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/work_area.h"
#include "tools/common/command_line.h"
#include "tools/stampw/stamp_dialog.h"
#include "tools/stampw/stamper_search.h"

namespace {

QString installationDirectory() {
  std::optional<std::string> text = platform::clipboard::readText();
  if (text) {
    std::string line = base::cp1252ToUtf8(text->substr(0, text->find_first_of("\r\n")));
    if (std::optional<std::string> host = tools::hostPathArgument(line)) {
      QFileInfo dir(QString::fromStdString(*host));
      if (dir.isDir()) return dir.absoluteFilePath();
    }
  }
  return QCoreApplication::applicationDirPath();
}


}  // namespace

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "stampw",
                                  "usage: stampw\n"
                                  "The stamping dialog of the Brantis shell: asks for a runtime image, an\n"
                                  "icon, a five-character name and a window style, runs TVX_embd with them\n"
                                  "and shows its answer. Its file dialogs begin in the folder the clipboard\n"
                                  "names (the shell leaves its own there). Needs a display.\n"))
    return 0;
  if (!platform::qt::qtCanStart()) {
    std::fputs("stampw: no display to open a window on\n", stderr);
    return 1;
  }
  platform::qt::provideRuntimeDir();  // else Qt warns of it on standard error
  QApplication app(argc, argv);
  const QString installDir = installationDirectory();
  const std::optional<std::string> stamper =
      tools::stampw::findStamper(QCoreApplication::applicationDirPath().toStdString());
  tools::stampw::StampDialog dialog(installDir, stamper ? QString::fromStdString(*stamper) : QString());
  platform::qt::keepInsideWorkArea(&dialog);
  dialog.show();
  return app.exec();
}

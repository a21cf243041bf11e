// stampw: the front end of TVX_embd. The shell puts its installation
// directory on the clipboard before it starts us; that is where the file
// dialogs begin and where TVX_embd is looked for first (then beside us,
// then on the PATH).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "platform/clipboard/clipboard.h"
#include "platform/qt/qt_start.h"
#include "tools/common/command_line.h"
#include "tools/stampw/stamp_dialog.h"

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

QString findStamper(const QString& installDir) {
  for (const QString& dir : {installDir, QCoreApplication::applicationDirPath()}) {
    QFileInfo candidate(dir + QStringLiteral("/TVX_embd"));
    if (candidate.isFile() && candidate.isExecutable()) return candidate.absoluteFilePath();
  }
  QString onPath = QStandardPaths::findExecutable(QStringLiteral("TVX_embd"));
  return onPath.isEmpty() ? QStringLiteral("TVX_embd") : onPath;
}

}  // namespace

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "stampw",
                                  "usage: stampw\n(the installation directory is read from the clipboard)\n"))
    return 0;
  if (!platform::qt::qtCanStart()) {
    std::fputs("stampw: no display to open a window on\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  const QString installDir = installationDirectory();
  tools::stampw::StampDialog dialog(installDir, findStamper(installDir));
  dialog.show();
  return app.exec();
}

// winhelp: the kit's help viewer.
//   winhelp FILE.hlp
// Shows the kit's help document that belongs to FILE.hlp (by its name
// alone; nothing is read from its folder) in a window titled as
// that help is known (scripts find it by the title). A second request for
// a help that is already open brings its window forward. It ends when its
// window is closed, by winclose with its title, or on SIGTERM.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/cp1252.h"
#include "platform/x11/desktop_windows.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/work_area.h"
#include "platform/qt/text.h"
#include "tools/common/command_line.h"
#include "tools/winhelp/help_files.h"
#include "tools/winhelp/help_window.h"

namespace {

constexpr const char* kUsage =
    "usage: winhelp FILE.hlp\n"
    "Shows the kit's help that FILE.hlp names in a window: brantis.hlp (the\n"
    "shell), ravelle.hlp (the icon editor), tavixhlp.hlp (the commands),\n"
    "winhelp.hlp (this viewer). Needs a display.\n";

// The help's window when one is already open on this display.
bool raiseOpenWindow(const std::string& title) {
  std::unique_ptr<platform::x11::DesktopWindows> desktop = platform::x11::DesktopWindows::open();
  if (!desktop) return false;
  std::optional<xcb_window_t> window = desktop->find(title);
  if (!window) return false;
  desktop->activate(*window);
  return true;
}

std::optional<QString> findDocument(const tools::winhelp::HelpFile& file) {
  const std::string viewerDir = QCoreApplication::applicationDirPath().toStdString();
  QFileInfo candidate(
      QString::fromStdString(tools::winhelp::documentPlace(viewerDir) + "/" + std::string(file.document)));
  if (candidate.isFile()) return candidate.absoluteFilePath();
  return std::nullopt;
}

int refuse(const QString& text) {
  QMessageBox::warning(nullptr, QStringLiteral("Help"), text);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "winhelp", kUsage)) return 0;
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  const std::string helpPath = tools::joinArguments(1, argc, argv);
  const std::optional<tools::winhelp::HelpFile> file = tools::winhelp::findHelpFile(base::utf8ToCp1252(helpPath));
  const std::string title = file ? std::string(file->title) : std::string();
  if (file && raiseOpenWindow(title)) return 0;

  if (!platform::qt::qtCanStart()) {
    std::fputs("winhelp: no display to open a window on\n", stderr);
    return 1;
  }
  platform::qt::provideRuntimeDir();  // else Qt warns of it on standard error
  QApplication app(argc, argv);
  const QString shown = QString::fromStdString(helpPath);
  if (!file) return refuse(QStringLiteral("There is no help for %1.").arg(shown));
  std::optional<QString> document = findDocument(*file);
  if (!document)
    return refuse(QStringLiteral("The help for %1 (%2) is not installed.")
                      .arg(shown, QString::fromLatin1(file->document.data(), int(file->document.size()))));
  tools::winhelp::HelpWindow window(platform::qt::toQt(title), *document,
                                    file->format == tools::winhelp::Format::Markdown);
  platform::qt::keepInsideWorkArea(&window);
  window.show();
  return app.exec();
}

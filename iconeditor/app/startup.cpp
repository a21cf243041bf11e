/*
 * Turns the command line into the first window, then runs the event loop. The extension of the
 * last path component picks the route: none gives an empty Preview window, an icon goes to the
 * Edit window, a library to a Preview window. A name with an extension is opened for reading
 * before its kind is looked at, so a missing file is reported as such whatever it is called. A
 * failed start ends the program with 1 before the loop runs.
 */
#include "iconeditor/app/startup.h"

#include <QApplication>
#include <QSessionManager>

#include <filesystem>
#include <optional>

#include "iconeditor/app/window_set.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/preview/preview_window.h"
#include "platform/platform.h"
#include "platform/qt/qt_start.h"
#include "tools/common/command_line.h"

namespace icon::app {

using namespace frame;

namespace {

bool launchError(const std::string& shown) {
  ShowMessageBox(nullptr, text::FillIn(LoadText(TextLaunchFormat, 0), {shown}), LoadText(TextLaunchCaption, 1),
                 platform::MB_OK | platform::MB_ICONSTOP);
  return false;
}

// The host path of the argument, absolute; DOS forms go through the DOS view.
std::string resolve(const std::string& argument) {
  std::string host = tools::hostPathArgument(argument).value_or(argument);
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(host, ec);
  // On an error the path stays as the argument gave it. Otherwise "." and ".." are folded as text,
  // without following links on the disk.
  return ec ? host : absolute.lexically_normal().string();
}

// Directory (with its "/") and name, as model paths.
std::pair<std::string, std::string> split(const std::string& hostPath) {
  std::string path = ModelName(hostPath);
  size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0, so the directory is empty and the whole path is the
  // name. "/a/b.ico" has its last slash at 2 and splits into "/a/" and "b.ico".
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The match is exact: the extension must come in lower case with its dot.
std::optional<SourceKind> kindOfLibrary(const std::string& extension) {
  if (extension == ".rvl") return SourceKind::Library;
  if (extension == ".rvz") return SourceKind::Rvz;
  if (extension == ".zip") return SourceKind::Zip;
  return std::nullopt;
}

}  // namespace

bool OpenCommandLineFile(const std::string& commandLine) {
  std::string shown = ModelName(commandLine);
  // The kind is the file name's own extension: folders may hold dots too
  // ("../", "~/.local", "john.doe"), and a name may hold several.
  const size_t slash = commandLine.find_last_of("/\\");
  const std::string fileName = LowerAscii(slash == std::string::npos ? commandLine : commandLine.substr(slash + 1));
  // An empty command line has no dot either, and "~/.local/icons" is judged by "icons" alone.
  size_t dot = fileName.rfind('.');
  // A name without any "." is taken for no file at all, as the editor always did.
  if (dot == std::string::npos) return OpenPreviewWindow(true);
  std::string extension = fileName.substr(dot);

  std::string path = resolve(commandLine);
  int error = 0;
  std::optional<IconFile> file = IconFile::open(path, IconFile::Mode::Read, &error);
  if (!file) {
    ShowMessageBox(nullptr,
                   text::FillIn(LoadText(TextErrorOpening, 0), {std::to_string(error), ModelName(path)}), "",
                   platform::MB_OK | platform::MB_ICONSTOP);
    return false;
  }
  auto [directory, name] = split(path);

  if (extension == ".ico") {
    if (!OpenEditWindow(true)) return false;
    EditWindow* edit = Windows().edit;
    WindowUi ui(edit);
    if (CheckFileKind(ui, *file, true) != FileKind::Ico) return launchError(shown);
    edit->openStartupIcon(directory, name, *file);
    return true;
  }
  if (std::optional<SourceKind> kind = kindOfLibrary(extension)) {
    file.reset();
    if (!OpenPreviewWindow(true)) return false;
    // OpenPreviewWindow takes the lowest free slot, which is 0 as long as no Preview window was
    // open before.
    PreviewWindow* preview = Windows().previews[0];
    PreviewSlot& slot = preview->data();
    // Filled in only now, because OpenPreviewWindow resets the slot's entry, and before the
    // refresh is posted, which needs the names and kind in place.
    slot.displayDirectory = slot.sourceDirectory = directory;
    slot.displayFile = slot.sourceFile = name;
    slot.kind = *kind;
    preview->postCommand(CmdRefresh, kRefreshFromArchive);
    return true;
  }
  return launchError(shown);
}

int RunApplication(int argc, char** argv) {
  platform::qt::provideRuntimeDir();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ravelle"));
  // Closing windows therefore does not end exec(); CloseAll does, through its explicit exit.
  QApplication::setQuitOnLastWindowClosed(false);
  // The desktop session ending asks the Edit window's save question first.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager& session) {
    EditWindow* edit = Windows().edit;
    if (edit && session.allowsInteraction() && !edit->prepareClose()) session.cancel();
  });
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  bool started = OpenCommandLineFile(tools::joinArguments(1, argc, argv));
  QGuiApplication::restoreOverrideCursor();
  if (!started) return 1;
  return QApplication::exec();
}

}  // namespace icon::app

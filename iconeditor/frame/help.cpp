#include "iconeditor/frame/help.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "base/cp1252.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/messages.h"
#include "platform/platform.h"

extern char** environ;

namespace icon::frame {
namespace {

// A viewer this process started, and the window it was started for (null
// once that window has gone and the viewer was told to end).
struct Viewer {
  const QWidget* owner;
  pid_t pid;
};

std::vector<Viewer>& viewers() {
  static std::vector<Viewer> started;
  return started;
}

bool keepRunning = false;

// Viewers that have ended are collected, so none stays a zombie.
void reapEnded() {
  auto& all = viewers();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const Viewer& v) { return ::waitpid(v.pid, nullptr, WNOHANG) != 0; }),
            all.end());
}

void watchViewers() {
  static QTimer* reaper = nullptr;
  if (!reaper) {
    reaper = new QTimer(qApp);
    reaper->setInterval(1000);
    QObject::connect(reaper, &QTimer::timeout, [] {
      reapEnded();
      if (viewers().empty()) reaper->stop();
    });
  }
  reaper->start();
}

// The viewer as a process of its own session, its standard streams on
// /dev/null: it neither prints into the editor's terminal nor dies with it.
pid_t startViewer(const QString& viewer, const QString& file) {
  const QByteArray program = viewer.toLocal8Bit(), argument = file.toLocal8Bit();
  char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.constData(), &actions, &attributes, argv, environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The box when no viewer starts: the chosen one by name, else winhelp.
void sayHelpIsMissing(QWidget* owner) {
  const QString chosen = qEnvironmentVariable("RAVELLE_HELP_VIEWER");
  std::string text = chosen.isEmpty()
                         ? std::string(LoadText(TextHelpMissing, 0))
                         : text::FillIn(LoadText(TextHelpChosenMissing, 0), {base::utf8ToCp1252(chosen.toStdString())});
  ShowMessageBox(owner, text, LoadText(TextHelpCaption, 1), platform::MB_OK | platform::MB_ICONINFORMATION);
}

}  // namespace

QString HelpFilePath() {
  return QCoreApplication::applicationDirPath() + '/' + QString::fromLatin1(TextOf(TextHelpFile));
}

QString HelpViewer() {
  QString chosen = qEnvironmentVariable("RAVELLE_HELP_VIEWER");
  if (!chosen.isEmpty()) {
    if (!chosen.contains('/')) return QStandardPaths::findExecutable(chosen);
    QFileInfo info(chosen);
    return info.isFile() && info.isExecutable() ? chosen : QString();
  }
  QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/winhelp");
  QFileInfo info(beside);
  if (info.isFile() && info.isExecutable()) return beside;
  return QStandardPaths::findExecutable(QStringLiteral("winhelp"));
}

void WinHelp(QWidget* owner, HelpRequest request) {
  reapEnded();
  const QString viewer = HelpViewer();
  const QString file = request == HelpRequest::Index ? HelpFilePath() : QStringLiteral("winhelp.hlp");
  const pid_t pid = viewer.isEmpty() ? -1 : startViewer(viewer, file);
  if (pid < 0) {
    sayHelpIsMissing(owner);
    return;
  }
  viewers().push_back({owner, pid});
  watchViewers();
}

void QuitHelp(QWidget* owner) {
  for (Viewer& v : viewers()) {
    if (v.owner != owner) continue;
    if (!keepRunning) ::kill(v.pid, SIGTERM);
    v.owner = nullptr;
  }
  reapEnded();
}

void KeepHelpRunning(bool keep) { keepRunning = keep; }

}  // namespace icon::frame

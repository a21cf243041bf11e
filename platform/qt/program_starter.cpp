#include "platform/qt/program_starter.h"

#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>

#include "platform/x11/desktop_windows.h"

namespace platform::qt {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr int kWinExecStarted = 33;
constexpr int kWinExecFileNotFound = 2;

}  // namespace

bool processEnded(qint64 pid) {
  if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) S ...": the state follows the last parenthesis.
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0 || close + 2 >= line.size()) return false;
  const char state = line.at(close + 2);
  return state == 'Z' || state == 'X';
}

int startProgram(const QString& program, const QStringList& arguments, DesktopWindows* desktop,
                 const std::function<void()>& keepAlive) {
  std::vector<xcb_window_t> before;
  if (desktop) before = desktop->topLevels();
  qint64 pid = 0;
  // Detached: the program outlives us and leaves no zombie behind.
  if (!QProcess::startDetached(program, arguments, QString(), &pid)) return kWinExecFileNotFound;
  if (!desktop) return kWinExecStarted;  // no display to show a window on
  const auto deadline = std::chrono::steady_clock::now() + kStartupWaitBound;
  const bool managed = desktop->hasWindowManager();
  const auto ownPid = static_cast<uint32_t>(getpid());
  while (std::chrono::steady_clock::now() < deadline) {
    if (processEnded(pid)) break;
    const std::vector<xcb_window_t> now = desktop->topLevels();
    // Our own windows do not count: on a busy desktop the window manager may
    // list the caller's window only now.
    const auto fresh = std::find_if(now.begin(), now.end(), [&](xcb_window_t w) {
      return std::find(before.begin(), before.end(), w) == before.end() && desktop->processId(w) != ownPid;
    });
    // Shown means activated too, where a window manager activates: a script
    // asks for the active window, or waits for the focus to come back, next.
    if (fresh != now.end() && (!managed || desktop->activeCaption() == desktop->caption(*fresh))) break;
    if (keepAlive) keepAlive();
    QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
  }
  if (keepAlive) keepAlive();  // our window hears that it lost the focus
  return kWinExecStarted;
}

}  // namespace platform::qt

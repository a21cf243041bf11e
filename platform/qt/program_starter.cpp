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
constexpr auto kStartedUpQuiet = std::chrono::milliseconds(200);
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
                 const std::function<void()>& keepAlive, std::optional<uint32_t>* shown) {
  std::vector<xcb_window_t> before;
  if (desktop) before = desktop->topLevels();
  qint64 pid = 0;
  // Detached: the program outlives us and leaves no zombie behind.
  if (!QProcess::startDetached(program, arguments, QString(), &pid)) return kWinExecFileNotFound;
  if (!desktop) return kWinExecStarted;  // no display to show a window on
  const auto deadline = std::chrono::steady_clock::now() + kStartupWaitBound;
  const bool managed = desktop->hasWindowManager();
  const auto ownPid = static_cast<uint32_t>(getpid());
  std::vector<xcb_window_t> lastFresh;
  std::optional<std::chrono::steady_clock::time_point> quietSince;
  bool wasActive = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (processEnded(pid)) break;
    // Our own windows do not count: on a busy desktop the window manager may
    // list the caller's window only now.
    std::vector<xcb_window_t> fresh;
    for (xcb_window_t w : desktop->topLevels())
      if (std::find(before.begin(), before.end(), w) == before.end() && desktop->processId(w) != ownPid)
        fresh.push_back(w);
    // The program's main window: the first it shows that stands for no other
    // window (tool windows and dialogs name their main window as
    // WM_TRANSIENT_FOR), else the first it shows at all (a program that only
    // asks something first).
    const auto main = std::find_if(fresh.begin(), fresh.end(), [&](xcb_window_t w) { return !desktop->transientFor(w); });
    const std::optional<xcb_window_t> window =
        main != fresh.end() ? std::optional(*main) : fresh.empty() ? std::nullopt : std::optional(fresh.front());
    if (shown) *shown = window;
    // Shown means activated too, where a window manager activates: a script
    // asks for the active window, or waits for the focus to come back, next.
    // A program that gave the focus to a tool window of its own (mtPaint's
    // "Settings Toolbar") has its main window activated instead.
    // It has started up once it has shown no new window for a moment: a
    // tool window comes right after the main one and takes the focus.
    if (window) {
      if (!managed) break;
      const xcb_window_t active = desktop->activeWindow();
      if (active == *window) {
        wasActive = true;
      } else if (std::find(fresh.begin(), fresh.end(), active) != fresh.end() &&
                 desktop->transientFor(active) == *window) {
        desktop->activate(*window);
      }
      const auto now = std::chrono::steady_clock::now();
      if (!wasActive || !quietSince || fresh != lastFresh) quietSince = now;
      else if (now - *quietSince >= kStartedUpQuiet) break;
    }
    lastFresh = fresh;
    if (keepAlive) keepAlive();
    QThread::msleep(static_cast<unsigned long>(kPollInterval.count()));
  }
  if (keepAlive) keepAlive();  // our window hears that it lost the focus
  return kWinExecStarted;
}

}  // namespace platform::qt

/*
 * Picks the command that ends the desktop session and starts it detached. A configured command
 * line wins outright; otherwise a fixed table is walked in order, matching each row against the
 * session facts the caller passes in. The program's path is resolved only at launch, so the chosen
 * command still carries the bare name.
 */
#include "platform/qt/session_logout.h"

#include <QProcess>

#include <array>

#include "base/program_search.h"

namespace platform::qt {
namespace {

struct DesktopLogout {
  const char* desktop;  // a name in XDG_CURRENT_DESKTOP, or the window manager's name
  bool byWindowManager;
  // The KDE row fills all seven places and has no nullptr, so loops must be bounded by the array's
  // size.
  std::array<const char*, 7> command;  // ended by nullptr
};

// In order of preference; the first whose session runs and whose program
// exists is used.
constexpr std::array kDesktops{
    DesktopLogout{"GNOME", false, {"gnome-session-quit", "--logout", "--no-prompt", nullptr}},
    DesktopLogout{"XFCE", false, {"xfce4-session-logout", "--logout", nullptr}},
    DesktopLogout{"KDE", false, {"qdbus", "org.kde.ksmserver", "/KSMServer", "logout", "0", "0", "0"}},
    DesktopLogout{"LXQt", false, {"lxqt-leave", "--logout", nullptr}},
    DesktopLogout{"Openbox", true, {"openbox", "--exit", nullptr}},
};

bool sessionRuns(const DesktopLogout& d, const SessionFacts& facts) {
  const QString name = QString::fromLatin1(d.desktop);
  if (d.byWindowManager) return facts.windowManagerName.compare(name, Qt::CaseInsensitive) == 0;
  // "ubuntu:GNOME" gives "ubuntu" and "GNOME", and the second matches the GNOME row.
  const QStringList desktops = facts.currentDesktops.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return std::any_of(desktops.begin(), desktops.end(),
                     [&](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
}

}  // namespace

std::optional<QStringList> logoutCommand(const std::string& configured, const SessionFacts& facts) {
  // Splits on spaces, honouring double quotes, without a shell; a blank setting yields an empty
  // list and falls through to the table.
  const QStringList own = QProcess::splitCommand(QString::fromStdString(configured));
  if (!own.isEmpty()) return own;
  for (const DesktopLogout& d : kDesktops) {
    if (!sessionRuns(d, facts)) continue;
    if (!base::findProgram(d.command[0])) continue;
    QStringList command;
    for (const char* part : d.command)
      if (part) command << QString::fromLatin1(part);
    return command;
  }
  return std::nullopt;
}

bool logOut(const std::string& configured, const SessionFacts& facts) {
  std::optional<QStringList> command = logoutCommand(configured, facts);
  if (!command) return false;
  // There is always a first element: both sources return at least the program.
  QString program = command->takeFirst();
  if (!program.contains(QLatin1Char('/'))) {
    // In PATH's absolute folders only, never the current one.
    const std::optional<std::string> found = base::findProgram(program.toStdString());
    if (!found) return false;
    program = QString::fromStdString(*found);
  }
  // True means the program started, not that the session ended.
  return QProcess::startDetached(program, *command);
}

}  // namespace platform::qt

#pragma once
// ExitWindows: end the desktop session through whatever session manager
// runs. The settings' [Session] Logout= names the command; without it, the
// common desktops' own logout commands are tried, each only when its
// session runs.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace platform::qt {

struct SessionFacts {
  QString currentDesktops;     // $XDG_CURRENT_DESKTOP (colon-separated)
  QString windowManagerName;   // as the window manager names itself
};

// The logout command for this session (program first), or none.
// configured is the settings' command line, "" for none.
std::optional<QStringList> logoutCommand(const std::string& configured, const SessionFacts& facts);

// Starts the command; false when there is none or it cannot be started.
bool logOut(const std::string& configured, const SessionFacts& facts);

}  // namespace platform::qt

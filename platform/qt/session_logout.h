#pragma once
// ExitWindows: end the desktop session through whatever session manager
// runs. tavix.ini [Session] Logout= names the command; without it, the
// common desktops' own logout commands are tried, each only when its
// session runs.
#include <QString>
#include <QStringList>

#include <optional>

namespace base {
class IniFile;
}

namespace platform::qt {

struct SessionFacts {
  QString currentDesktops;     // $XDG_CURRENT_DESKTOP (colon-separated)
  QString windowManagerName;   // as the window manager names itself
};

// The logout command for this session (program first), or none.
std::optional<QStringList> logoutCommand(const base::IniFile& settings, const SessionFacts& facts);

// Starts the command; false when there is none or it cannot be started.
bool logOut(const base::IniFile& settings, const SessionFacts& facts);

}  // namespace platform::qt

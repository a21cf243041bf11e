#pragma once
// The XDG base directories the kit keeps its settings and data in.
#include <string>

namespace base {

// $XDG_CONFIG_HOME or ~/.config; "" without a home folder.
std::string configHome();
// $XDG_DATA_HOME or ~/.local/share; without a home folder, runtimeDir().
std::string dataHome();
// $XDG_RUNTIME_DIR, else $TMPDIR/tavix-UID (/tmp/tavix-UID) made with mode 0700. "" (said once on
// standard error) when that folder is not ours alone: another user's, or one
// others can write.
std::string runtimeDir();

// Makes a directory and its parents (mode 0700 for ones we create); true
// when it exists afterwards.
bool makeDirs(const std::string& path);

// The settings file of the interpreter family: configHome()/tavix/tavix.ini,
// or $TAVIX_INI when set (tests point it at a fixture). "" without a home
// folder (said once on standard error): then no settings file is read.
std::string tavixIniPath();

}  // namespace base

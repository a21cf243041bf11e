#pragma once
// The XDG base directories the kit keeps its settings and data in.
#include <string>

namespace base {

// $XDG_CONFIG_HOME or ~/.config
std::string configHome();
// $XDG_DATA_HOME or ~/.local/share
std::string dataHome();
// $XDG_RUNTIME_DIR, else a private directory under /tmp made for this user
std::string runtimeDir();

// Makes a directory and its parents (mode 0700 for ones we create); true
// when it exists afterwards.
bool makeDirs(const std::string& path);

// The settings file of the interpreter family: configHome()/tavix/tavix.ini,
// or $TAVIX_INI when set (tests point it at a fixture).
std::string tavixIniPath();

}  // namespace base

#pragma once
// TVX_make's window form: the main window and its three step dialogs.
#include <string>

#include "packaging/maker/script_findings.h"

namespace packaging::windows {

// Runs the windows until the program ends; its exit status (1 with a line on
// standard error when no window can open). `check` looks at each script
// chosen before a program is made of it; the first step proposes
// `besideInterpreter` (a host path) when it is there.
int runMakerWindows(int argc, char** argv, maker::ScriptCheck check, const std::string& besideInterpreter);

}  // namespace packaging::windows

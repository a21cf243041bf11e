#pragma once
// The program's start: the file named on the command line decides which
// window opens first.
#include <string>

namespace icon::app {

// No file, or a name without a ".": one empty Preview window. An ".ico"
// file: the Edit window with
// that icon. An ".rvl", ".rvz" or ".zip" file: a Preview window that loads
// it. The extension is the text from the first "." on. Anything else, or an
// ICO name on a file that is not one, is a launch error; false after the
// message.
bool OpenCommandLineFile(const std::string& commandLine);

// The window program: returns the exit code (1 when the start failed).
int RunApplication(int argc, char** argv);

}  // namespace icon::app

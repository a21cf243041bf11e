#pragma once
// TVX_make's window form: the main window and its three step dialogs.

namespace packaging::windows {

// Runs the windows until the program ends; its exit status (1 with a line on
// standard error when no window can open).
int runMakerWindows(int argc, char** argv);

}  // namespace packaging::windows

#pragma once
// Whether a Qt application can start here. Qt aborts the program when its
// platform cannot start, so the kit's windowed programs ask first: a display
// that opens, or another platform asked for (QT_QPA_PLATFORM=offscreen), as
// platform/x11/display.h decides for every program.

namespace platform::qt {

bool qtCanStart();
// Qt warns on standard error when XDG_RUNTIME_DIR is unset; the kit's own
// runtime directory stands in for it (the one the clipboard file lives in,
// so every kit program still finds the same one). Call before QApplication.
void provideRuntimeDir();

}  // namespace platform::qt

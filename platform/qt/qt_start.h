#pragma once
// Whether a Qt application can start here. Qt aborts the program when its
// platform cannot start, so the kit's windowed programs ask first: a display
// that opens, or another platform asked for (QT_QPA_PLATFORM=offscreen).

namespace platform::qt {

bool qtCanStart();

}  // namespace platform::qt

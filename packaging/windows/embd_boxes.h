#pragma once
// TVX_embd's boxes as desktop message boxes, where there is an X display to
// answer them on.
#include <memory>

#include "packaging/embd/embd_run.h"

namespace packaging::windows {

// Null when the boxes cannot be shown: no X display that opens (any other Qt
// platform, offscreen in tests, would show a box nobody can answer). The
// clipboard goes through `clipboard`, which must outlive the reporter.
std::unique_ptr<embd::Reporter> desktopBoxes(int& argc, char** argv, embd::Reporter& clipboard);

}  // namespace packaging::windows

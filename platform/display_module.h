#pragma once
// The display side as tavix loads it: a shared module carried inside the
// executable and opened only when a window is wanted, so that a run without
// one never maps the toolkit. Across the boundary there is only this entry
// and the platform interface it returns.
#include "platform/platform.h"

namespace platform {

// Makes the Qt platform (taking Qt's options out of argv, and keeping argc
// for the application's lifetime); null when no display can be opened.
using CreateQtPlatformFunction = Platform* (*)(int* argc, char** argv);
constexpr const char* kCreateQtPlatformEntry = "tvxCreateQtPlatform";

}  // namespace platform

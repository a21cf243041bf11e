#pragma once
// Opens the display module tavix carries and makes its platform.
#include <memory>

#include "platform/platform.h"

namespace platform {

// Null when no display can be opened, or the module cannot be loaded (said
// on standard error).
std::unique_ptr<Platform> loadQtPlatform(int& argc, char** argv);

}  // namespace platform

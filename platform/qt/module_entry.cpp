// The entry tavix looks up in the display module (platform/display_module.h).
#include <exception>
#include <type_traits>

#include "platform/display_module.h"
#include "platform/qt/qt_platform.h"

extern "C" __attribute__((visibility("default"))) platform::Platform* tvxCreateQtPlatform(int* argc, char** argv) {
  try {
    return platform::createQtPlatform(*argc, argv).release();
  } catch (const std::exception&) {
    return nullptr;
  }
}

static_assert(std::is_same_v<decltype(&tvxCreateQtPlatform), platform::CreateQtPlatformFunction>);

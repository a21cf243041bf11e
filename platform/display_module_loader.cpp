#include "platform/display_module_loader.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/display_module.h"

// The module's bytes, linked into the executable (display_module_bytes.cpp,
// made by the build), so a runtime image copied anywhere still has them.
extern "C" const unsigned char tavixQtModuleStart[];
extern "C" const unsigned char tavixQtModuleEnd[];

namespace platform {
namespace {

// What Qt would find without loading it: another platform asked for, or an
// X display named (whether it opens, the module asks, as Qt aborts on one that
// does not).
bool displayMayOpen() {
  const char* requested = std::getenv("QT_QPA_PLATFORM");
  if (requested && *requested && !std::string_view(requested).starts_with("xcb")) return true;
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The module from memory: written to an anonymous file and opened through
// /proc, so nothing is left on disk and no folder needs to be writable.
void* openModule(std::string& error) {
  const int fd = memfd_create("tavix-qt", MFD_CLOEXEC);
  if (fd < 0) {
    error = "cannot make room for the display side";
    return nullptr;
  }
  void* handle = nullptr;
  if (writeAll(fd, tavixQtModuleStart, static_cast<size_t>(tavixQtModuleEnd - tavixQtModuleStart))) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
  } else {
    error = "cannot write the display side";
  }
  close(fd);  // the mapping keeps it
  return handle;
}

}  // namespace

std::unique_ptr<Platform> loadQtPlatform(int& argc, char** argv) {
  if (!displayMayOpen()) return nullptr;
  std::string error;
  void* module = openModule(error);  // kept open for the whole run
  auto create = module ? reinterpret_cast<CreateQtPlatformFunction>(dlsym(module, kCreateQtPlatformEntry)) : nullptr;
  if (!create) {
    if (error.empty()) error = "the display side has no entry";
    std::fprintf(stderr, "tavix: %s\n", error.c_str());
    return nullptr;
  }
  return std::unique_ptr<Platform>(create(&argc, argv));
}

}  // namespace platform

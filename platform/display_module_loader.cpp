#include "platform/display_module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/program_name.h"
#include "base/user_dirs.h"
#include "platform/display_decision.h"
#include "platform/display_module.h"

// The module's bytes, linked into the executable (display_module_bytes.cpp,
// made by the build), so a runtime image copied anywhere still has them.
extern "C" const unsigned char tavixQtModuleStart[];
extern "C" const unsigned char tavixQtModuleEnd[];

namespace platform {
namespace {

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U  // kernels since 6.3; older headers lack it
#endif

// Writes the module to fd and opens it by path, which names that file.
void* openWritten(int fd, const std::string& path, std::string& error) {
  void* handle = nullptr;
  if (writeAll(fd, tavixQtModuleStart, static_cast<size_t>(tavixQtModuleEnd - tavixQtModuleStart))) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
  } else {
    error = "cannot write the display side";
  }
  close(fd);  // the mapping keeps it
  return handle;
}

// The module from memory: written to an anonymous file and opened through
// /proc, so nothing is left on disk and no folder needs to be writable.
// MFD_EXEC keeps it executable where the kernel seals memfds against
// execution by default; an older kernel refuses the flag.
void* openFromMemory(std::string& error) {
  int fd = memfd_create("tavix-qt", MFD_CLOEXEC | MFD_EXEC);
  if (fd < 0 && errno == EINVAL) fd = memfd_create("tavix-qt", MFD_CLOEXEC);
  if (fd < 0) {
    error = "cannot make room for the display side";
    return nullptr;
  }
  return openWritten(fd, "/proc/self/fd/" + std::to_string(fd), error);
}

// Where memfds may not be executed at all: a file of our own in the private
// runtime folder, removed as soon as it is open.
void* openFromRuntimeFolder(std::string& error) {
  const std::string folder = base::runtimeDir();
  if (folder.empty()) return nullptr;
  const std::string path = folder + "/.tavix-qt-" + std::to_string(getpid()) + ".so";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
  if (fd < 0) return nullptr;
  void* handle = openWritten(fd, path, error);
  unlink(path.c_str());
  return handle;
}

void* openModule(std::string& error) {
  if (void* handle = openFromMemory(error)) return handle;
  std::string ignored;  // the first failure is the one worth telling
  return openFromRuntimeFolder(ignored);
}

}  // namespace

std::unique_ptr<Platform> loadQtPlatform(int& argc, char** argv) {
  // Whether a named X display opens, the module asks: connecting maps X.
  if (namedDisplay() == DisplayKind::None) return nullptr;
  std::string error;
  void* module = openModule(error);  // kept open for the whole run
  auto create = module ? reinterpret_cast<CreateQtPlatformFunction>(dlsym(module, kCreateQtPlatformEntry)) : nullptr;
  if (!create) {
    if (error.empty()) error = "the display side has no entry";
    std::fprintf(stderr, "%s: %s\n", base::programName(), error.c_str());
    return nullptr;
  }
  return std::unique_ptr<Platform>(create(&argc, argv));
}

}  // namespace platform

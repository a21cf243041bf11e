/*
 * Reads the executable's path from the kernel once and derives the folder and the bare name from
 * that cached string.
 */
#include "base/program_name.h"

#include <errno.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace base {

const std::string& programPath() {
  static const std::string path = [] {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  }();
  return path;
}

std::string programDirectory() {
  const std::string& self = programPath();
  const size_t slash = self.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : self.substr(0, slash);
}

const char* programName() {
  // Static, so the returned pointer stays valid after the call.
  static const std::string name = [] {
    std::string self = programPath().empty() ? std::string(program_invocation_name) : programPath();
    const size_t slash = self.rfind('/');
    if (slash != std::string::npos) self.erase(0, slash + 1);
    return self.empty() ? std::string("tavix") : self;
  }();
  return name.c_str();
}

}  // namespace base

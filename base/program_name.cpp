#include "base/program_name.h"

#include <errno.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace base {

const char* programName() {
  static const std::string name = [] {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(program_invocation_name);
    const size_t slash = self.rfind('/');
    if (slash != std::string::npos) self.erase(0, slash + 1);
    return self.empty() ? std::string("tavix") : self;
  }();
  return name.c_str();
}

}  // namespace base

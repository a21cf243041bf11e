/*
 * Looks a bare name up in a colon-separated list of directories, in list order, and returns the
 * first candidate that passes the file check.
 */
#include "base/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace base {

bool isExecutableFile(const std::string& hostPath) {
  struct stat info {};
  // access alone would accept a directory with the x bit, hence the S_ISREG test.
  return !hostPath.empty() && stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         access(hostPath.c_str(), X_OK) == 0;
}

std::optional<std::string> findOnPath(std::string_view name, std::string_view pathList) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  size_t start = 0;
  while (start <= pathList.size()) {
    size_t end = pathList.find(':', start);
    if (end == std::string_view::npos) end = pathList.size();
    std::string_view dir = pathList.substr(start, end - start);
    if (!dir.empty() && dir.front() == '/') {
      std::string candidate(dir);
      if (candidate.back() != '/') candidate += '/';
      candidate += name;
      if (isExecutableFile(candidate)) return candidate;
    }
    // After the last entry this is one past the list's size, which ends the loop.
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> findProgram(std::string_view name) {
  if (const char* path = std::getenv("PATH")) return findOnPath(name, path);
  // With no buffer confstr returns the size needed, terminating zero included, or 0 when there is
  // no value.
  std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
  if (fallback.empty()) return std::nullopt;
  confstr(_CS_PATH, fallback.data(), fallback.size());
  fallback.pop_back();  // the terminating zero
  return findOnPath(name, fallback);
}

}  // namespace base

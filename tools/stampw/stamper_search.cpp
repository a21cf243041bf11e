#include "tools/stampw/stamper_search.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tools::stampw {
namespace {

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::vector<std::string> stamperCandidates(const std::string& stampwDir) {
  std::vector<std::string> places{stampwDir + "/TVX_embd"};
  const std::string installed = std::string(TAVIX_INSTALL_BINDIR) + "/TVX_embd";
  if (installed != places.front()) places.push_back(installed);
  return places;
}

std::optional<std::string> findStamper(const std::string& stampwDir) {
  for (const std::string& candidate : stamperCandidates(stampwDir))
    if (isExecutableFile(candidate)) return candidate;
  return std::nullopt;
}

}  // namespace tools::stampw

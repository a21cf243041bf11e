#include "base/user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace base {
namespace {

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : fallback;
}

std::string home() {
  const char* h = std::getenv("HOME");
  if (h && *h) return h;
  if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir;
  return "/tmp";
}

}  // namespace

std::string configHome() { return envOr("XDG_CONFIG_HOME", home() + "/.config"); }
std::string dataHome() { return envOr("XDG_DATA_HOME", home() + "/.local/share"); }

std::string runtimeDir() {
  const char* v = std::getenv("XDG_RUNTIME_DIR");
  if (v && *v) return v;
  std::string dir = "/tmp/tavix-" + std::to_string(getuid());
  makeDirs(dir);
  return dir;
}

bool makeDirs(const std::string& path) {
  if (path.empty()) return false;
  struct stat st{};
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) makeDirs(path.substr(0, slash));
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string tavixIniPath() { return envOr("TAVIX_INI", configHome() + "/tavix/tavix.ini"); }

}  // namespace base

/*
 * Finds the folders for settings, data and run-time files from environment variables, falling back
 * on the home folder and then, for data, on a private folder of this user. Each lookup can answer
 * an empty string, so a caller has to test for it before adding a file name. Nothing is cached but
 * the flags that limit each warning to one per process, so a change of environment shows at the
 * next call.
 */
#include "base/user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/program_name.h"

namespace base {
namespace {

// A variable that is set but empty counts as unset.
std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : fallback;
}

// "" when there is none: no world-writable folder ever stands in for it.
std::string home() {
  const char* h = std::getenv("HOME");
  if (h && *h) return h;
  if (const passwd* pw = getpwuid(getuid())) {
    if (pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  }
  return "";
}

void sayOnce(bool& said, const std::string& line) {
  if (said) return;
  said = true;
  std::fputs((line + "\n").c_str(), stderr);
}

// Ours alone: a real folder (no link), owned by us, that nobody else can
// write; one made by another user could hold anything under our names.
bool isPrivateFolder(const std::string& dir, std::string& why) {
  // lstat does not follow a link, so a link to a folder fails the S_ISDIR test below.
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) {
    why = "it cannot be made";
    return false;
  }
  if (!S_ISDIR(st.st_mode)) why = "it is no folder";
  else if (st.st_uid != geteuid()) why = "it belongs to another user";
  else if ((st.st_mode & 022) != 0) why = "others can write it";
  else return true;
  return false;
}

}  // namespace

std::string configHome() {
  const std::string h = home();
  return envOr("XDG_CONFIG_HOME", h.empty() ? "" : h + "/.config");
}

std::string dataHome() {
  const std::string h = home();
  return envOr("XDG_DATA_HOME", h.empty() ? runtimeDir() : h + "/.local/share");
}

std::string runtimeDir() {
  const char* v = std::getenv("XDG_RUNTIME_DIR");
  if (v && *v) return v;
  const std::string dir = envOr("TMPDIR", "/tmp") + "/tavix-" + std::to_string(geteuid());
  // The result is not looked at: the folder may be there from an earlier run, and the check below
  // decides either way.
  mkdir(dir.c_str(), 0700);
  std::string why;
  if (isPrivateFolder(dir, why)) return dir;
  static bool said = false;
  sayOnce(said, std::string(programName()) + ": not using " + dir + ": " + why +
                    " (set XDG_RUNTIME_DIR to a folder of your own)");
  return "";
}

bool makeDirs(const std::string& path) {
  if (path.empty()) return false;
  struct stat st{};
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = path.find_last_of('/');
  // Parents come first, as mkdir makes one level only; a failure up there shows as the failure of
  // the mkdir below.
  if (slash != std::string::npos && slash > 0) makeDirs(path.substr(0, slash));
  // EEXIST covers another process making it meanwhile, and a trailing slash: for "/a/b/" the
  // recursion has already made "/a/b".
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string tavixIniPath() {
  if (const char* set = std::getenv("TAVIX_INI"); set && *set) return set;
  const std::string config = configHome();
  if (config.empty()) {
    static bool said = false;
    sayOnce(said, std::string(programName()) + ": no home folder: the settings file is not read, defaults apply");
    return "";
  }
  return config + "/tavix/tavix.ini";
}

}  // namespace base

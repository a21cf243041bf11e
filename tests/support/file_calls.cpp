/*
 * Defines fsync, fdatasync and rename in front of the C library's; while recording is on, each
 * adds a line to one process-wide list guarded by a mutex, then forwards to the real function.
 */
#include "tests/support/file_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>

namespace {

std::mutex& callsLock() {
  static std::mutex lock;
  return lock;
}
std::vector<std::string>& recorded() {
  static std::vector<std::string> calls;
  return calls;
}
bool recording = false;

void record(std::string call) {
  std::lock_guard<std::mutex> hold(callsLock());
  // Tested again under the lock, so a call racing with the end of recording adds nothing
  // afterwards.
  if (recording) recorded().push_back(std::move(call));
}

void recordFlush(int fd) {
  if (!recording) return;
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink writes no terminating null, so n gives the length; on failure the entry is "fsync "
  // with no path.
  const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
  record("fsync " + std::string(path, n > 0 ? static_cast<size_t>(n) : 0));
}

}  // namespace

extern "C" int fsync(int fd) {
  // RTLD_NEXT skips this definition; calling fsync by name would recurse.
  static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  recordFlush(fd);
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fdatasync"));
  recordFlush(fd);
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  // Noted before the real call, so failed renames are listed too.
  if (recording) record("rename " + std::string(from) + " " + std::string(to));
  return real(from, to);
}

namespace tavix_test {

FileCalls::FileCalls() {
  std::lock_guard<std::mutex> hold(callsLock());
  recorded().clear();
  recording = true;
}

FileCalls::~FileCalls() {
  std::lock_guard<std::mutex> hold(callsLock());
  recording = false;
}

std::vector<std::string> FileCalls::calls() const {
  std::lock_guard<std::mutex> hold(callsLock());
  return recorded();
}

}  // namespace tavix_test

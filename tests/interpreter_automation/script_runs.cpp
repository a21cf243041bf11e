#include "tests/interpreter_automation/script_runs.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "tests/platform_qt/xvfb_desktop.h"

namespace tavix_test {

std::string kitProgram(const std::string& name) {
  const char* dir = std::getenv("TAVIX_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

std::string tinyBitmap() {
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const uint32_t rowBytes = 12, pixels = rowBytes * 2;
  return "BM" + le(54 + pixels, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(3, 4) + le(2, 4) + le(1, 2) + le(24, 2) +
         le(0, 4) + le(pixels, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) + std::string(pixels, '\x7F') +
         std::string(1100, '\0');
}

ScriptRuns::ScriptRuns() {
  char pattern[] = "/tmp/tvx-automation-XXXXXX";
  if (mkdtemp(pattern)) dir_ = pattern;
}

ScriptRuns::~ScriptRuns() {
  for (pid_t pid : children_) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
}

void ScriptRuns::write(const std::string& name, const std::string& text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

std::string ScriptRuns::read(const std::string& name) const {
  std::ifstream in(path(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

pid_t ScriptRuns::start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  if (pid > 0) children_.push_back(pid);
  return pid;
}

bool ScriptRuns::endedWell(pid_t pid, int timeoutMs) {
  int status = 0;
  const bool ended = waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs);
  if (ended) std::erase(children_, pid);
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ScriptRuns::running(pid_t pid) {
  return std::find(children_.begin(), children_.end(), pid) != children_.end() && waitpid(pid, nullptr, WNOHANG) == 0;
}

}  // namespace tavix_test

/*
 * Starts a program directly with posix_spawn, waits a bounded time for it to end, and keeps the
 * process ids of those that run on. Each later start, and the destructor, collects the ones that
 * have ended since, so they do not stay behind as zombies.
 */
#include "platform/headless/program_runner.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string_view>
#include <thread>

extern char** environ;

namespace platform::headless {
namespace {

constexpr int kWinExecStarted = 33;
constexpr int kWinExecFileNotFound = 2;
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The = is part of each prefix, so a longer variable name that merely begins the same way is
// passed on.
constexpr std::string_view kRunOwnSettings[] = {"TAVIX_INPUT=", "TAVIX_TRANSCRIPT=", "TAVIX_SNAPSHOT="};

}  // namespace

std::vector<std::string> childEnvironment(char** environment) {
  std::vector<std::string> out;
  for (char** e = environment; e && *e; ++e) {
    const std::string_view entry(*e);
    const bool own = std::any_of(std::begin(kRunOwnSettings), std::end(kRunOwnSettings),
                                 [&](std::string_view prefix) { return entry.starts_with(prefix); });
    if (!own) out.emplace_back(entry);
  }
  return out;
}

ProgramRunner::~ProgramRunner() { reapEnded(); }

void ProgramRunner::reapEnded() {
  // waitpid gives 0 while the child still runs; its pid (ended) or -1 (nothing to wait for) drops
  // the entry. WNOHANG keeps this from blocking.
  std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

int ProgramRunner::start(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds bound) {
  reapEnded();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = childEnvironment(environ);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  // glibc's posix_spawn reports a failed exec as its result.
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
    return kWinExecFileNotFound;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  // The child is polled before the clock is checked, so even a bound of 0 looks once.
  for (;;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return kWinExecStarted;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  running_.push_back(pid);
  return kWinExecStarted;
}

}  // namespace platform::headless

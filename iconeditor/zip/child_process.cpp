#include "iconeditor/zip/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>
#include <optional>
#include <thread>

#include "base/program_search.h"

extern char** environ;

namespace icon::zip {
namespace {

// Variables through which the archivers take extra options: a user's
// defaults must not change what a job does.
constexpr std::string_view kOptionVariables[] = {"ZIPOPT=", "ZIP=", "UNZIP=", "UNZIPOPT="};

std::vector<std::string> childEnvironment() {
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    bool option = false;
    // The "=" is part of each entry, so ZIPPER=x is kept while ZIP=x is dropped.
    for (std::string_view v : kOptionVariables) option = option || entry.starts_with(v);
    if (!option) out.emplace_back(entry);
  }
  return out;
}

int startResult(int error) {
  switch (error) {
    case 0: return kStarted;
    case ENOENT:
    case ENOTDIR: return kStartNotFound;
    case ENOMEM:
    case EAGAIN: return kStartNoMemory;
    default: return 31;  // any other failure
  }
}

// A bound on the size of the files a child writes: posix_spawn sets no
// limits, so the bound is ours for the moment of the spawn (the child keeps
// what it was given), with SIGXFSZ ignored so a write past it fails instead
// of killing. Nothing else of ours writes large files meanwhile.
class FileSizeLimitForSpawn {
 public:
  explicit FileSizeLimitForSpawn(uint64_t bytes) : active_(bytes > 0) {
    if (!active_) return;
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit bounded = old_;
    if (bounded.rlim_cur == RLIM_INFINITY || bounded.rlim_cur > bytes) bounded.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &bounded);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &oldAction_);
  }
  ~FileSizeLimitForSpawn() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    sigaction(SIGXFSZ, &oldAction_, nullptr);
  }
  FileSizeLimitForSpawn(const FileSizeLimitForSpawn&) = delete;
  FileSizeLimitForSpawn& operator=(const FileSizeLimitForSpawn&) = delete;

 private:
  bool active_;
  rlimit old_{};
  struct sigaction oldAction_ {};
};

}  // namespace

ChildProcess::~ChildProcess() { stop(); }

int ChildProcess::start(const std::string& program, const std::vector<std::string>& args) {
  stop();
  exitCode_ = -1;
  // Never a program of that name in the current folder, as posix_spawnp
  // would take one when PATH holds "." or an empty entry.
  const std::optional<std::string> path =
      program.find('/') == std::string::npos ? base::findProgram(program) : std::optional(program);
  if (!path) {
    fileSizeLimit_ = 0;
    workingDirectory_.clear();
    return startResult(ENOENT);
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = childEnvironment();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!workingDirectory_.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory_.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  int error;
  {
    FileSizeLimitForSpawn limit(fileSizeLimit_);
    error = posix_spawn(&pid, path->c_str(), &actions, &attributes, argv.data(), envp.data());
  }
  fileSizeLimit_ = 0;
  workingDirectory_.clear();
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) pid_ = pid;
  return startResult(error);
}

bool ChildProcess::running() {
  if (pid_ < 0) return false;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Reaped or lost, the pid must be forgotten, since the system may give the number to another
  // process.
  pid_ = -1;
  return false;
}

bool ChildProcess::waitFor(int ms) {
  for (int waited = 0; running(); waited += 5) {
    // waited counts the sleeps only: waitFor(12) looks at 0, 5, 10 and 15 and then gives up,
    // waitFor(0) looks once.
    if (waited >= ms) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void ChildProcess::stop() {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  // SIGTERM gets about half a second; if the process ends in time, running() reaps it and clears
  // pid_, and SIGKILL is then skipped.
  for (int i = 0; i < 50 && running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (pid_ >= 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // A stopped run counts as failed, even if it ended with status 0.
  exitCode_ = -1;
}

}  // namespace icon::zip

/*
 * Starts programs with posix_spawnp and collects them with waitpid, polled against a deadline so
 * that a hanging child cannot hold the test for good. A foreground run sends output and errors to
 * two temporary files, waits, kills the child if time runs out, and then reads the files back. A
 * background start uses the same spawn with its output discarded and returns a pid, which the
 * caller hands to waitForExit or stopBackground. A pid of 0 means that nothing was started.
 */
#include "tests/tools/support/kit_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace kit_test {
namespace {

// An unnamed temporary file: where a child's output lands.
class OutputFile {
 public:
  OutputFile() : file_(std::tmpfile()) {}
  ~OutputFile() {
    if (file_) std::fclose(file_);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Without a temporary file this gives -1, which spawn turns into /dev/null, and contents() then
  // stays empty.
  int fd() const { return file_ ? fileno(file_) : -1; }
  std::string contents() const {
    std::string text;
    // The child's copy of the descriptor shares this file offset, so after its writes the offset
    // stands at the end and has to be rewound before reading.
    if (!file_ || lseek(fd(), 0, SEEK_SET) != 0) return text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd(), buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    return text;
  }

 private:
  std::FILE* file_;
};

pid_t spawn(const std::string& program, const std::vector<std::string>& argv, int outFd, int errFd,
            const std::string& workingDir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (errFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  else
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The change of directory happens in the child before the program is executed, so a relative
  // program path would be looked up from workingDir.
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  std::vector<char*> args;
  // The pointers refer to the strings in argv, which outlive the call; exec wants char* but does
  // not modify them.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so any value but 0 is a failed start.
  const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : 0;
}

// The wait status once the process ended within the time.
bool waitStatus(pid_t pid, std::chrono::milliseconds timeout, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // WNOHANG gives 0 while the child runs, its pid once reaped, and -1 when there is no such
    // child to wait for. Asking before the deadline check means even a timeout of 0 looks once.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return true;
    if (done < 0) return false;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::string kitProgramPath(const std::string& name) {
  if (const char* bin = std::getenv("TAVIX_BIN_DIR"); bin && *bin) return std::string(bin) + "/" + name;
  // Run by hand: the test programs land beside the kit's.
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string() + "/" + name;
}

ProgramRun runKitProgram(const std::string& name, const std::vector<std::string>& args, const std::string& workingDir,
                         std::chrono::milliseconds timeout) {
  ProgramRun run;
  OutputFile out, err;
  std::vector<std::string> argv{name};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = spawn(kitProgramPath(name), argv, out.fd(), err.fd(), workingDir);
  if (pid == 0) {
    run.err = "could not start " + kitProgramPath(name);
    return run;
  }
  int status = 0;
  if (!waitStatus(pid, timeout, status)) {
    run.timedOut = true;
    // SIGKILL cannot be caught, so the blocking wait that follows reaps the child; exitCode stays
    // -1.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    // A child ended by a signal does not get here and keeps exitCode -1 with timedOut false.
    run.exitCode = WEXITSTATUS(status);
  }
  run.out = out.contents();
  run.err = err.contents();
  return run;
}

pid_t startBackground(const std::vector<std::string>& argv) { return spawn(argv.at(0), argv, -1, -1, ""); }

bool waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
  int status = 0;
  return pid > 0 && waitStatus(pid, timeout, status);
}

void stopBackground(pid_t pid) {
  // Only 0 means a child still running. Otherwise it has just been reaped or was reaped before,
  // and its pid may already belong to another process, so it must not be signalled.
  if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) != 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace kit_test

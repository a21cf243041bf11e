/*
 * Starts programs with fork and execve and tracks how they end. spawn prepares the path, arguments
 * and environment in the parent, so that the child has only to redirect its streams, apply the
 * options and execute. runProgram builds on RunningProgram, sending output to two temporary files
 * that it reads once the child has ended or been killed. running, stop and runProgram go through
 * waitForExit, which reaps the child and keeps the outcome in ended_ and exitCode_.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/wait_until.h"

extern char** environ;

namespace tavix_test {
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
  int fd() const { return file_ ? fileno(file_) : -1; }
  std::string contents() const {
    std::string text;
    // The child writes through a duplicate of this descriptor and so moves the same offset;
    // without the rewind, reading would begin at the end.
    if (!file_ || lseek(fd(), 0, SEEK_SET) != 0) return text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd(), buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    return text;
  }

 private:
  std::FILE* file_;
};

// The test's environment with the options' changes.
std::vector<std::string> childEnvironment(const RunOptions& options) {
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    // A name in both env and unset ends up set, because the options' values are appended after
    // this filter.
    const bool dropped = options.env.count(name) ||
                         std::find(options.unset.begin(), options.unset.end(), name) != options.unset.end();
    if (!dropped) entries.push_back(entry);
  }
  for (const auto& [name, value] : options.env) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the caller's strings, which must stay alive and unchanged until execve;
// the closing null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

pid_t spawn(std::vector<std::string> argv, const RunOptions& options, Streams streams) {
  // The search uses the test's own PATH, even when the options give the child another.
  const std::string program = argv.at(0).find('/') == std::string::npos ? onPath(argv[0]) : argv[0];
  if (program.empty()) return 0;
  std::vector<std::string> env = childEnvironment(options);
  const std::vector<char*> args = pointers(argv), envp = pointers(env);
  const pid_t pid = fork();
  // A failed fork gives 0, the same as a program not found, which started() reads as not started.
  if (pid != 0) return pid > 0 ? pid : 0;
  // Only async-signal-safe calls from here to exec: the test may have threads.
  const int devnull = open("/dev/null", O_RDWR);
  dup2(devnull, 0);
  // With the default streams this duplicates 1 onto itself, which leaves the test's output in
  // place.
  dup2(streams.out >= 0 ? streams.out : devnull, 1);
  dup2(streams.err >= 0 ? streams.err : devnull, 2);
  if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
  if (options.fileSizeLimit) {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
    const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A relative path with a slash is resolved here, after the chdir. If execve fails, the parent
  // still sees a started program, one that exits with 127.
  execve(program.c_str(), args.data(), envp.data());
  _exit(127);
}

}  // namespace

std::string builtProgram(const std::string& name) {
  if (const char* bin = std::getenv("TAVIX_BIN_DIR"); bin && *bin) return std::string(bin) + "/" + name;
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string() + "/" + name;
}

std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    // For "/usr/bin:/bin" the first end is 8 and the next start 9; then find gives npos, which min
    // cuts to 13, and start 14 ends the loop.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  RunResult result;
  OutputFile out, err;
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  RunningProgram child(argv, options, {out.fd(), err.fd()});
  if (!child.started()) {
    result.err = "could not start " + program;
    return result;
  }
  if (child.waitForExit(options.timeout)) {
    result.exitCode = child.exitCode();
  } else {
    result.timedOut = true;
    child.stop();
  }
  result.out = out.contents();
  result.err = err.contents();
  return result;
}

RunResult runBuilt(const std::string& name, const std::vector<std::string>& args, const RunOptions& options) {
  return runProgram(builtProgram(name), args, options);
}

std::string shellOutput(const std::string& commandLine, int* status) {
  std::string out;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int rc = pclose(pipe);
  // A shell ended by a signal has no exit status, so it is reported as -1.
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

RunningProgram::RunningProgram(const std::vector<std::string>& argv, const RunOptions& options, Streams streams)
    : pid_(spawn(argv, options, streams)) {}

// Looking also reaps: if the program has just ended, this call records its exit code.
bool RunningProgram::running() { return started() && !waitForExit(std::chrono::milliseconds(0)); }

bool RunningProgram::waitForExit(std::chrono::milliseconds timeout) {
  if (!started()) return false;
  // A reaped pid may be given to another process, so it is not waited for again.
  if (ended_) return true;
  int status = 0;
  pid_t done = 0;  // -1: reaped by someone else
  ended_ = waitUntil([&] { return (done = waitpid(pid_, &status, WNOHANG)) != 0; },
                     static_cast<int>(timeout.count()), std::chrono::milliseconds(5));
  // After a signal, or when someone else did the reaping, exitCode_ stays -1.
  if (done == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  return ended_;
}

void RunningProgram::stop(std::chrono::milliseconds grace) {
  if (!started() || ended_) return;
  if (grace.count() > 0) {
    kill(pid_, SIGTERM);
    if (waitForExit(grace)) return;
  }
  kill(pid_, SIGKILL);
  // SIGKILL cannot be caught, so this wait has no time limit; it reaps the child so that no zombie
  // remains.
  waitpid(pid_, nullptr, 0);
  ended_ = true;
}

}  // namespace tavix_test

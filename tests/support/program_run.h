#pragma once
// Starting programs from tests as a user or a script would: the kit's own,
// found where the build puts them, and the test's helpers (Xvfb, xmessage).
// A run to the end is bounded in time, so that a hang fails the test instead
// of stopping the suite.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavix_test {

// $TAVIX_BIN_DIR/name, else name beside the running test: the build puts the
// tests and the kit's programs side by side.
std::string builtProgram(const std::string& name);

// The program of that name on PATH; "" when there is none.
std::string onPath(const std::string& name);

struct RunOptions {
  std::map<std::string, std::string> env;  // set for the child
  std::vector<std::string> unset;          // removed for the child
  std::string workingDirectory;            // empty: the test's own
  std::optional<uint64_t> fileSizeLimit;   // RLIMIT_FSIZE, to make writes fail
  std::chrono::milliseconds timeout = std::chrono::seconds(60);  // for runProgram
};

struct RunResult {
  int exitCode = -1;  // -1 when the program did not end normally
  bool timedOut = false;
  std::string out, err;
};

// Runs to the end, or is killed at the time limit. Output goes through
// files, not pipes: a clipboard holder the program leaves behind may keep
// them open long after it has ended.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const RunOptions& options = {});
RunResult runBuilt(const std::string& name, const std::vector<std::string>& args, const RunOptions& options = {});

// Runs a command line through /bin/sh (the test's own tools: xclip, icotool);
// its standard output, the exit status in *status.
std::string shellOutput(const std::string& commandLine, int* status = nullptr);

// Where a started program's output goes: a descriptor of the test's (by
// default its own standard output and error, so it shows in the test's
// log), or nowhere (-1).
struct Streams {
  int out = 1;
  int err = 2;
};

// A program left running while the test goes on; ended with the object.
// argv[0] without a "/" is looked for on PATH.
class RunningProgram {
 public:
  explicit RunningProgram(const std::vector<std::string>& argv, const RunOptions& options = {},
                          Streams streams = {});
  ~RunningProgram() { stop(); }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool running();
  // True once it has ended, within the time (zero: just a look); exitCode()
  // then tells how.
  bool waitForExit(std::chrono::milliseconds timeout);
  int exitCode() const { return exitCode_; }  // -1 unless it has ended normally
  // Ends it if it still runs: asked with SIGTERM first when given grace,
  // SIGKILL when that is up.
  void stop(std::chrono::milliseconds grace = {});

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
  int exitCode_ = -1;
};

}  // namespace tavix_test

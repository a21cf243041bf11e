#pragma once
// Running the kit's programs from tests as a user or a script would: by name
// from the build's bin directory ($TAVIX_BIN_DIR), with the test process's
// environment, bounded in time so that a hang fails the test instead of
// stopping the run.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace kit_test {

struct ProgramRun {
  int exitCode = -1;  // -1 when it did not exit normally
  bool timedOut = false;
  std::string out, err;
};

// $TAVIX_BIN_DIR/name, else name beside the running test.
std::string kitProgramPath(const std::string& name);

// Runs to the end. Output goes through files, not pipes: a clipboard holder
// the program leaves behind may keep its error output open for long.
ProgramRun runKitProgram(const std::string& name, const std::vector<std::string>& args,
                         const std::string& workingDir = "",
                         std::chrono::milliseconds timeout = std::chrono::seconds(30));

// A program of the test's own (xmessage, ...) left running; 0 when it could
// not be started. Its output is discarded.
pid_t startBackground(const std::vector<std::string>& argv);
// True when the process ended within the time (and reaps it).
bool waitForExit(pid_t pid, std::chrono::milliseconds timeout);
// Ends a process started by startBackground, if it still runs.
void stopBackground(pid_t pid);

}  // namespace kit_test

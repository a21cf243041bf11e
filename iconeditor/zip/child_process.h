#pragma once
// One run of an outside program (the archivers, the desktop's cache tools):
// started as a process of its own with its arguments as they are (no shell
// sees them), then asked now and then whether it has ended. No Qt: the poll
// timer of the window does the asking.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace icon::zip {

// What starting a program gives, as WinExec reported it.
inline constexpr int kStartNoMemory = 0;
inline constexpr int kStartNotFound = 2;
inline constexpr int kStarted = 33;

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // ends a run still going
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts `program` (looked up in PATH's absolute folders when it has no
  // "/") with `args`,
  // standard input and output on /dev/null and no controlling terminal, so
  // it can never stop to ask anything. Returns kStarted, kStartNotFound,
  // kStartNoMemory or another small number for other failures.
  int start(const std::string& program, const std::vector<std::string>& args);

  // For the next start: no file the program writes may grow past `bytes`
  // (a write past it fails, as on a full disk); 0 for no bound.
  void setFileSizeLimit(uint64_t bytes) { fileSizeLimit_ = bytes; }
  // For the next start: the folder it starts in; "" for ours.
  void setWorkingDirectory(std::string folder) { workingDirectory_ = std::move(folder); }

  // True while the run goes on; once it has ended, exitCode() tells how.
  bool running();
  // The exit status of the ended run; -1 when it was killed by a signal or
  // never ran.
  int exitCode() const { return exitCode_; }
  bool succeeded() const { return exitCode_ == 0; }

  // Ends the run (SIGTERM, then SIGKILL) and waits for it.
  void stop();
  // Waits up to `ms` milliseconds for the run to end; false when it still runs.
  bool waitFor(int ms);

 private:
  pid_t pid_ = -1;
  int exitCode_ = -1;
  uint64_t fileSizeLimit_ = 0;
  std::string workingDirectory_;
};

}  // namespace icon::zip

#pragma once
// RUN without a display (TAVIX_RUN=1): the program is started without a
// shell and given a few seconds to do its work and end, as a program that
// shows no window would have on Windows by the time WinExec returned. One
// that runs on is left running; it is reaped later, when it has ended.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace platform::headless {

class ProgramRunner {
 public:
  static constexpr std::chrono::milliseconds kEndWaitBound{5000};

  ProgramRunner() = default;
  ~ProgramRunner();
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  // WinExec's value: 33 when started, 2 when the program could not be.
  // The program and arguments are host bytes.
  int start(const std::string& program, const std::vector<std::string>& args,
            std::chrono::milliseconds bound = kEndWaitBound);

 private:
  void reapEnded();
  std::vector<pid_t> running_;
};

// Our environment for a started program, without the settings that belong
// to this headless run alone (its input script, transcript and snapshot): a
// tavix started by the script must not read our input or write over our
// transcript.
std::vector<std::string> childEnvironment(char** environment);

}  // namespace platform::headless

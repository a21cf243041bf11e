#pragma once
// Runs of the kit's programs for the automation tests: each in a scratch
// directory of its own, found where the build puts them, ended when the
// test ends.
#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace tavix_test {

// A 3 x 2 BMP of 24 bits a pixel, with room after it: dimension reads a
// header of 1078 bytes whatever the file's kind. It reports "24", "2", "3".
std::string tinyBitmap();

// A file of the kit's examples/ folder; "" when it cannot be read.
std::string exampleFile(const std::string& name);

class ScriptRuns : public ScratchDir {
 public:
  // Starts a program in the directory with extra environment entries.
  pid_t start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
  pid_t startScript(const std::string& script) { return start({builtProgram("tavix"), script}); }
  // True once the program has ended with that exit status, within the time.
  bool endedWith(pid_t pid, int status, int timeoutMs);
  bool endedWell(pid_t pid, int timeoutMs) { return endedWith(pid, 0, timeoutMs); }

 private:
  std::vector<std::unique_ptr<RunningProgram>> children_;  // killed with the runs
};

}  // namespace tavix_test

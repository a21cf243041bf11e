#pragma once
// Runs of the kit's programs for the automation tests: each in a scratch
// directory of its own, found where the build puts them, ended when the
// test ends.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace tavix_test {

// Where the build puts the kit's programs ($TAVIX_BIN_DIR).
std::string kitProgram(const std::string& name);

// A 3 x 2 BMP of 24 bits a pixel, with room after it: dimension reads a
// header of 1078 bytes whatever the file's kind. It reports "24", "2", "3".
std::string tinyBitmap();

class ScriptRuns {
 public:
  ScriptRuns();
  ~ScriptRuns();  // kills what still runs and removes the directory
  ScriptRuns(const ScriptRuns&) = delete;
  ScriptRuns& operator=(const ScriptRuns&) = delete;

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;

  // Starts a program in the directory with extra environment entries.
  pid_t start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});
  pid_t startScript(const std::string& script) { return start({kitProgram("tavix"), script}); }
  // True once the program has ended with exit status 0, within the time.
  bool endedWell(pid_t pid, int timeoutMs);
  bool running(pid_t pid);

 private:
  std::string dir_;
  std::vector<pid_t> children_;
};

}  // namespace tavix_test

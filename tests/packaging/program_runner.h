#pragma once
// Running the kit's built programs from tests, and the files they work on:
// a scratch directory per test, whole-file reads and writes.
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavix_test {

struct RunResult {
  int exitCode = -1;  // -1 when the program did not end normally
  std::string out, err;
};

struct RunOptions {
  std::map<std::string, std::string> env;  // set for the child
  std::vector<std::string> unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  std::string workingDirectory;            // empty: the test's own
  std::optional<uint64_t> fileSizeLimit;   // RLIMIT_FSIZE, to make writes fail
  int timeoutSeconds = 60;
};

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const RunOptions& options = {});

// $TAVIX_BIN_DIR/name: the programs of this build.
std::string builtProgram(const std::string& name);

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
// Overwrites bytes in place at offset.
void patchFile(const std::string& path, uint64_t offset, const std::string& bytes);

}  // namespace tavix_test

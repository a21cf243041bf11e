/*
 * Supplies input files for the programs under test, starts them in the scratch directory and waits
 * for their end. start() keeps the running program and hands out only its process id, by which
 * endedWith() finds it again. A process started by another ScriptRuns is therefore unknown here
 * and counts as not ended.
 */
#include "tests/interpreter_automation/script_runs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace tavix_test {

std::string exampleFile(const std::string& name) {
  const char* source = std::getenv("TAVIX_SOURCE_DIR");
  return readFile(std::string(source ? source : ".") + "/examples/" + name);
}

std::string tinyBitmap() {
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // Three pixels of 3 bytes are 9, padded to 12 because BMP rows are multiples of 4. The header
  // thus states 54 + 24 = 78 bytes; the 1100 zeros after them make the file 1178 bytes long.
  const uint32_t rowBytes = 12, pixels = rowBytes * 2;
  return "BM" + le(54 + pixels, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(3, 4) + le(2, 4) + le(1, 2) + le(24, 2) +
         le(0, 4) + le(pixels, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) + std::string(pixels, '\x7F') +
         std::string(1100, '\0');
}

pid_t ScriptRuns::start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  RunOptions options;
  options.env = env;
  options.workingDirectory = path();
  children_.push_back(std::make_unique<RunningProgram>(argv, options));
  return children_.back()->pid();
}

bool ScriptRuns::endedWith(pid_t pid, int status, int timeoutMs) {
  const auto child = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c->pid() == pid; });
  return child != children_.end() && (*child)->waitForExit(std::chrono::milliseconds(timeoutMs)) &&
         (*child)->exitCode() == status;
}

}  // namespace tavix_test

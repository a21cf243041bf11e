// tavix: runs one script in one window.
//   tavix [--headless] [--] path of the script
// Exit status 1 when the script could not start or ended on an error.
// The whole text after the options is the script's path (arguments joined by
// single blanks, so a path with blanks works).
#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

#include "interpreter/core/interpreter.h"
#include "packaging/runtime_block.h"
#include "platform/platform.h"

namespace {

std::string ownExecutable(const char* argv0) {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) return std::string(path, static_cast<size_t>(n));
  return argv0;
}

}  // namespace

int main(int argc, char** argv) {
  auto firstPathArgument = [&](bool& headless) {
    int i = 1;
    for (; i < argc; ++i) {
      if (std::strcmp(argv[i], "--headless") == 0) headless = true;
      else if (std::strcmp(argv[i], "--") == 0) return i + 1;
      else break;
    }
    return i;
  };
  bool headless = false;
  firstPathArgument(headless);
  // The display side may take its own options out of argv first.
  auto platform = platform::createPlatform(headless, argc, argv);
  if (!platform) return 2;
  interp::StartOptions options;
  options.runtimeImage = packaging::isRuntimeImage();
  options.ownExecutable = ownExecutable(argv[0]);
  if (!options.runtimeImage) {
    for (int i = firstPathArgument(headless), first = i; i < argc; ++i) {
      if (i > first) options.commandLine += ' ';
      options.commandLine += argv[i];
    }
  }
  interp::Interpreter interpreter(*platform);
  if (interpreter.start(options)) platform->run();
  return interpreter.exitStatus();
}

// tavix: runs one script in one window.
//   tavix [--headless] [--] path of the script
//   tavix --help | --version
// Exit status 1 when the script could not start or ended on an error.
// The whole text after the options is the script's path (arguments joined by
// single blanks, so a path with blanks works).
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/version.h"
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

constexpr const char* kUsage =
    "usage: tavix [--headless] [--] [SCRIPT]\n"
    "Runs a Tavix script in its window. Without SCRIPT, or when it cannot be\n"
    "opened, a file dialog asks for one. SCRIPT is everything after the options,\n"
    "so a path with blanks needs no quotes; a DOS path (C:\\WORK\\DEMO.TVX) works.\n"
    "  --headless  run without a display: input, transcript and snapshot come\n"
    "              from TAVIX_INPUT, TAVIX_TRANSCRIPT and TAVIX_SNAPSHOT\n"
    "  --          the rest is the script's path, even when it starts with \"-\"\n"
    "  --help      this text; --version: the version\n"
    "Exit status 1 when the script could not start or ended on an error.\n";

}  // namespace

int main(int argc, char** argv) {
  bool afterDashes = false;
  auto firstPathArgument = [&](bool& headless) {
    int i = 1;
    for (; i < argc; ++i) {
      if (std::strcmp(argv[i], "--headless") == 0) headless = true;
      else if (std::strcmp(argv[i], "--") == 0) {
        afterDashes = true;
        return i + 1;
      } else break;
    }
    return i;
  };
  bool headless = false;
  const int first = firstPathArgument(headless);
  // Alone where the script's path would stand; a script of that name runs
  // after "--". A runtime image takes no command line.
  if (!afterDashes && first == argc - 1 && !packaging::isRuntimeImage()) {
    if (std::strcmp(argv[first], "--help") == 0 || std::strcmp(argv[first], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[first], "--version") == 0) {
      std::puts("tavix " TAVIX_VERSION);
      return 0;
    }
  }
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

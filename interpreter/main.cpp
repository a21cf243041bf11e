// tavix: runs one script in one window, or one of its tools.
//   tavix [--headless] [--trace[=FILE]] [--] path of the script
//   tavix --TOOL ...   (the tools in command_line.cpp)
//   tavix --help | --version
// Exit status 1 when the script could not start or ended on an error.
// The whole text after the options is the script's path (arguments joined by
// single blanks, so a path with blanks works).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/version.h"
#include "interpreter/command_line.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/trace/trace_writer.h"
#include "packaging/runtime_block.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  using tavix_cli::CommandLine;
  const bool runtimeImage = packaging::isRuntimeImage();
  const CommandLine line = tavix_cli::readCommandLine(argc, argv, runtimeImage);
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(tavix_cli::usage().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::puts("tavix " TAVIX_VERSION); return 0;
    case CommandLine::Action::Refused: std::fputs(line.error.c_str(), stderr); return 2;
    case CommandLine::Action::Tool: return line.tool->run({line.run, line.toolArgs, argc, argv});
    case CommandLine::Action::Run: break;
  }
  // The display side may take its own options out of argv first: the
  // script's path is read after it has.
  auto platform = platform::createPlatform(line.run.headless, argc, argv);
  if (!platform) return 2;
  const CommandLine run = tavix_cli::readCommandLine(argc, argv, runtimeImage);
  if (const std::string refused = tavix_cli::refusedPath(run); !refused.empty()) {
    std::fputs(refused.c_str(), stderr);
    return 2;
  }
  interp::StartOptions options;
  options.runtimeImage = runtimeImage;
  options.ownExecutable = tavix_cli::ownExecutable(argv[0]);
  options.commandLine = run.scriptPath;
  // Switches of the environment are read here, and only here.
  const char* cache = std::getenv("TAVIX_STATEMENT_CACHE");
  options.statementCache = !(cache && std::string_view(cache) == "0");
  interp::TraceOutput trace;
  if (run.run.trace && !trace.open(run.run.traceFile)) return 2;
  options.trace = trace.trace();
  interp::Interpreter interpreter(*platform);
  if (interpreter.start(options)) platform->run();
  return interpreter.exitStatus();
}

#pragma once
// tavix's command line, read from two tables: the options of a script run
// (they stand before the script's path) and the tools (an option that takes
// the rest of the command line as its own: --test, --windows). A new option
// is one entry in command_line.cpp; the usage text is made from the tables.
#include <string>
#include <string_view>
#include <vector>

namespace tavix_cli {

// What the options of a script run ask for.
struct RunRequest {
  bool headless = false;
  bool trace = false;
  std::string traceFile;  // empty: standard error
};

// What a tool is started with.
struct ToolCall {
  RunRequest run;                 // the run options given before the tool's name
  std::vector<std::string> args;  // the words after it
  int& argc;                      // the whole command line, for the display side
  char** argv;
};

// An option of a script run: "--name", or "--name=VALUE" when it takes one.
struct RunOption {
  std::string_view name;
  std::string_view value;  // the value's name in the usage ("FILE"); empty: takes none
  std::string_view help;   // may span lines
  // Takes the value (empty when none was given); false refuses it.
  bool (*apply)(RunRequest& request, std::string_view value);
};

struct Tool {
  std::string_view name;
  std::string_view synopsis;  // what follows the name in the usage
  std::string_view help;      // one line
  int (*run)(const ToolCall& call);  // the process's exit status
};

const std::vector<RunOption>& runOptions();
const std::vector<Tool>& tools();

// The running program's host path.
std::string ownExecutable(const char* argv0);

// tavix --help.
std::string usage();

struct CommandLine {
  enum class Action { Run, Help, Version, Tool, Refused };
  Action action = Action::Run;
  RunRequest run;
  const Tool* tool = nullptr;     // Action::Tool
  std::vector<std::string> toolArgs;
  std::string scriptPath;         // the words after the options, joined by single blanks
  // The path starts with a word like an option that names none ("--tset"):
  // refused unless a file of that name is there (see refusedPath).
  bool pathLooksLikeOption = false;
  std::string error;              // Action::Refused: the line to show
};

// A runtime image takes no script path, help or tool: only run options.
// Options of the display side (Qt's -display ...) are not known here; read
// the line again once the display side has taken them out.
CommandLine readCommandLine(int argc, char** argv, bool runtimeImage);

// The line that refuses a script path that is a mistyped option and no file;
// empty when the path is to be run.
std::string refusedPath(const CommandLine& line);

}  // namespace tavix_cli

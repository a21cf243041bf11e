/*
 * Turns argv into a CommandLine by walking two static tables, and builds the help text from the
 * same tables. readCommandLine takes the leading run options, then looks for a tool, help or
 * version word, and joins what remains into the script's path. It looks at no file itself:
 * refusedPath, given the result, asks the disk whether an option-like word is a script after all.
 */
#include "interpreter/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "base/program_name.h"
#include "interpreter/authoring/test_runner.h"
#include "interpreter/authoring/window_spy.h"
#include "interpreter/check/check_tool.h"
#include "platform/platform.h"

namespace tavix_cli {

// Built on the first call and kept until the process ends, so the pointers runOptionOf returns
// stay valid. The usage text lists the options in this order.
const std::vector<RunOption>& runOptions() {
  static const std::vector<RunOption> options = {
      {"--headless", "",
       "run without a display: input, transcript and snapshot come\n"
       "from TAVIX_INPUT, TAVIX_TRANSCRIPT and TAVIX_SNAPSHOT",
       [](RunRequest& r, std::string_view) {
         r.headless = true;
         return true;
       }},
      {"--trace", "FILE",
       "write each statement as it runs, each jump, input taken and\n"
       "command's result to FILE, or to standard error (100000 lines at most)",
       [](RunRequest& r, std::string_view file) {
         r.trace = true;
         // "--trace" and "--trace=" both arrive here with an empty value, which means standard
         // error.
         r.traceFile = file;
         return true;
       }},
  };
  return options;
}

// CommandLine::tool points into this list after the parse has returned, so the list must stay
// static.
const std::vector<Tool>& tools() {
  static const std::vector<Tool> list = {
      {"--test", "[--update] [-j N] [DIR|FILE...]",
       "run script tests: each NAME.tvx headless, against NAME.transcript\nand NAME.png",
       [](const ToolCall& call) { return authoring::testTool(call.args, ownExecutable(call.argv[0])); }},
      {"--windows", "[--follow]",
       "the window spy: the desktop's windows as WINEXIST, WINGETACTIVE\nand WINLOCATE see them",
       [](const ToolCall& call) { return authoring::windowSpy(call.args, call.run.headless, call.argc, call.argv); }},
      {"--check", "[--clipboard] [--] SCRIPT...",
       "read scripts as the interpreter does, running nothing, and report\nFILE:LINE:COLUMN: error|warning: TEXT",
       [](const ToolCall& call) {
         // The platform a run would have, only when asked: on a display the
         // text outlives this process as the kit's other programs leave theirs.
         return interp::check::checkTool(call.args, [&call](const std::string& text) {
           std::unique_ptr<platform::Platform> p = platform::createPlatform(call.run.headless, call.argc, call.argv);
           // The platform is destroyed on return; if none could be created, the text counts as not
           // put there.
           return p && p->setClipboardText(text);
         });
       }},
  };
  return list;
}

std::string ownExecutable(const char* argv0) {
  return base::programPath().empty() ? std::string(argv0) : base::programPath();
}

namespace {

constexpr size_t kHelpColumn = 14;  // where an option's help starts

// "  NAME" padded to the help's column, then the help with its later lines
// indented to that column.
std::string optionLines(std::string_view name, std::string_view help) {
  std::string out = "  ";
  out += name;
  // "  --test" is 8 characters and gets 6 blanks to reach column 14. "  --trace[=FILE]" is already
  // 16, so it gets a single blank and its first help line starts further right than the later
  // ones.
  out.append(out.size() < kHelpColumn ? kHelpColumn - out.size() : 1, ' ');
  for (char c : help) {
    out += c;
    if (c == '\n') out.append(kHelpColumn, ' ');
  }
  return out + "\n";
}

std::string spelled(const RunOption& o) {
  std::string s(o.name);
  if (!o.value.empty()) s += "[=" + std::string(o.value) + "]";
  return s;
}

// The run option the word is, and its value (after "="), if it is one.
const RunOption* runOptionOf(std::string_view word, std::string_view& value) {
  for (const RunOption& o : runOptions()) {
    if (word == o.name) {
      value = {};
      return &o;
    }
    // The size test keeps word[o.name.size()] in range, and the "=" test keeps "--tracefile" from
    // passing as "--trace". An option that takes no value matches only as the bare word, so
    // "--headless=1" is not an option here and ends up as a script path.
    if (!o.value.empty() && word.size() > o.name.size() && word.substr(0, o.name.size()) == o.name &&
        word[o.name.size()] == '=') {
      value = word.substr(o.name.size() + 1);
      return &o;
    }
  }
  return nullptr;
}

const Tool* toolOf(std::string_view word) {
  for (const Tool& t : tools())
    if (word == t.name) return &t;
  return nullptr;
}

}  // namespace

std::string usage() {
  std::string runs;
  for (const RunOption& o : runOptions()) runs += " [" + spelled(o) + "]";
  std::string out = "usage: tavix" + runs + " [--] [SCRIPT]\n";
  for (const Tool& t : tools()) out += "       tavix " + std::string(t.name) + " " + std::string(t.synopsis) + "\n";
  out +=
      "Runs a Tavix script in its window. Without SCRIPT, or when it cannot be\n"
      "opened, a file dialog asks for one. SCRIPT is everything after the options,\n"
      "so a path with blanks needs no quotes; a DOS path (C:\\WORK\\DEMO.TVX) works.\n";
  for (const RunOption& o : runOptions()) out += optionLines(spelled(o), o.help);
  out += optionLines("--", "the rest is the script's path, even when it starts with \"-\"");
  out += optionLines("--help", "this text; --version: the version");
  if (!tools().empty()) {
    out += "Tools, each with its own --help:\n";
    for (const Tool& t : tools()) out += optionLines(t.name, t.help);
  }
  out += "Exit status 1 when the script could not start or ended on an error.\n";
  return out;
}

CommandLine readCommandLine(int argc, char** argv, bool runtimeImage) {
  CommandLine line;
  int i = 1;
  bool afterDashes = false;
  for (; i < argc; ++i) {
    const std::string_view word = argv[i];
    std::string_view value;
    if (const RunOption* o = runOptionOf(word, value)) {
      if (!o->apply(line.run, value)) {
        // Parsing stops at the first refused value; the options before it have already been
        // applied to line.run.
        line.action = CommandLine::Action::Refused;
        line.error = "tavix: " + std::string(word) + ": not a value " + std::string(o->name) + " takes\n";
        return line;
      }
      continue;
    }
    if (word == "--") {
      afterDashes = true;
      // The break below skips the loop's own increment, so "--" is stepped over here and i stands
      // on the path's first word.
      ++i;
    }
    break;
  }
  if (runtimeImage) return line;  // its script is its own; the rest of the line is not looked at
  if (!afterDashes && i < argc) {
    const std::string_view word = argv[i];
    if (const Tool* t = toolOf(word)) {
      line.action = CommandLine::Action::Tool;
      line.tool = t;
      // A tool named as the last word gets an empty list, since both ends of the range are then
      // argv + argc.
      line.toolArgs.assign(argv + i + 1, argv + argc);
      return line;
    }
    // Alone where the script's path would stand; a script of that name runs after "--".
    if (i == argc - 1 && (word == "--help" || word == "-h")) {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (i == argc - 1 && word == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    // Only the path's first word counts: "--tset" sets this, "-x" does not. After "--" this block
    // is skipped and the flag stays false.
    line.pathLooksLikeOption = word.size() > 2 && word.substr(0, 2) == "--";
  }
  // The words "C:\MY" and "DEMO.TVX" become "C:\MY DEMO.TVX". Several unquoted blanks in a row
  // come back as one, and no words at all leave the path empty.
  for (int first = i; i < argc; ++i) {
    if (i > first) line.scriptPath += ' ';
    line.scriptPath += argv[i];
  }
  return line;
}

std::string refusedPath(const CommandLine& line) {
  if (!line.pathLooksLikeOption) return "";
  struct stat st{};
  // The whole joined path is looked up, not just its first word, because a script's name may hold
  // blanks.
  if (stat(line.scriptPath.c_str(), &st) == 0) return "";  // a script of that name, as before
  // Without a blank, find gives npos and substr takes the whole path.
  const std::string word = line.scriptPath.substr(0, line.scriptPath.find(' '));
  return "tavix: unknown option " + word + " (tavix --help lists them; a script named so runs after \"--\")\n";
}

}  // namespace tavix_cli

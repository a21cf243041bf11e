/*
 * Runs the static check over the scripts named on the command line and turns the findings into
 * output lines and an exit status. The whole command line is judged before any script is opened;
 * then each script is read and checked in turn, and one that cannot be read becomes an error line
 * of its own. Each line is built twice, for standard output and for the clipboard text, which is
 * handed over once at the end.
 */
#include "interpreter/check/check_tool.h"

#include <cerrno>
#include <cstdio>

#include "base/cp1252.h"
#include "base/regular_file.h"
#include "dosfs/dosfs.h"
#include "interpreter/check/script_check.h"

namespace interp::check {
namespace {

// The limits 65533 and 500 are written out here by hand; script_check.cpp holds its own, so they
// must change together.
constexpr const char* kUsage =
    "usage: tavix --check [--clipboard] [--] SCRIPT...\n"
    "Reads each script as the interpreter reads it, running nothing, and\n"
    "reports what stops it or will not work as written, one line each:\n"
    "  FILE:LINE:COLUMN: error: TEXT     the script stops there when that line runs\n"
    "  FILE:LINE:COLUMN: warning: TEXT   a statement nothing reaches, a text read\n"
    "                                    before it is set, a RETURN no GOSUB\n"
    "                                    leads to, a wait no input can end\n"
    "Errors: an unknown command or keyword, arguments of the wrong number or\n"
    "kind, a number or colour the interpreter refuses, a label that is not\n"
    "defined or is defined twice, a script over 65533 bytes, more than 500\n"
    "numeric or string variables. A SCRIPT may be a DOS path.\n"
    "--clipboard also leaves the lines on the clipboard, joined by line feeds\n"
    "(an empty text when nothing was found), for a script that starts the\n"
    "check and cannot read its output.\n"
    "Exit status: 0 when no script has an error, 1 when one has or cannot be\n"
    "read, 2 for a command line it cannot take.\n";

// Read whole up to here; a larger script is only said to be too large.
constexpr size_t kMaxRead = 1 << 20;

// The bytes a script file holds, or why there are none.
bool readScript(const std::string& name, std::string& text, std::string& why) {
  // Turns the name as given, which may be a DOS path, into a host path; no result and an empty one
  // are both reported as a missing file.
  std::optional<std::string> host = dosfs::fs().givenToHost(name);
  if (!host || host->empty()) {
    why = "No such file or directory";
    return false;
  }
  std::optional<std::string> read = base::readRegularFile(*host, kMaxRead);
  if (read) {
    text = std::move(*read);
    return true;
  }
  if (errno == EFBIG) {
    // checkScript refuses by size alone, before it looks at a byte, so 1048577 blanks stand in for
    // the real text and give the usual "too large" finding.
    text.assign(kMaxRead + 1, ' ');  // the check says how the interpreter refuses it
    return true;
  }
  why = base::regularFileErrorText(errno);
  return false;
}

}  // namespace

int checkTool(const std::vector<std::string>& args, const LeaveOnClipboard& leaveOnClipboard) {
  std::vector<std::string> scripts;
  bool afterDashes = false;
  bool toClipboard = false;
  for (const std::string& a : args) {
    if (!afterDashes && (a == "--help" || a == "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!afterDashes && a == "--") {
      afterDashes = true;
      continue;
    }
    if (!afterDashes && a == "--clipboard") {
      toClipboard = true;
      continue;
    }
    // A lone "-" is taken as a script name, and so is anything after "--", even when it begins
    // with a dash.
    if (!afterDashes && a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "tavix --check: unknown option %s (--help tells the usage)\n", a.c_str());
      return 2;
    }
    scripts.push_back(a);
  }
  if (scripts.empty()) {
    std::fputs("tavix --check: no script named (--help tells the usage)\n", stderr);
    return 2;
  }
  bool errors = false;
  // The clipboard's text is Windows-1252, as the script's own words in the
  // findings are; the names came as UTF-8.
  std::string board;
  auto say = [&](const std::string& line, const std::string& boardLine) {
    std::printf("%s\n", line.c_str());
    // The separator goes before each line but the first: A and B give "A\nB", with no line feed at
    // the end.
    board += (board.empty() ? "" : "\n") + boardLine;
  };
  for (const std::string& name : scripts) {
    const std::string boardName = base::utf8ToCp1252(name);
    std::string text, why;
    if (!readScript(name, text, why)) {
      const std::string tail = ": error: cannot read the script: " + why;
      say(name + tail, boardName + tail);
      errors = true;
      continue;
    }
    for (const Finding& f : checkScript(text)) {
      say(findingLine(name, f), findingLine(boardName, f));
      // Only errors count towards status 1; a script with nothing but warnings leaves it at 0.
      errors |= f.severity == Finding::Severity::Error;
    }
  }
  std::fflush(stdout);
  // Called even when board is empty, so that a waiting script finds an empty text and not what was
  // there before. A failure here returns 2, whatever the scripts gave.
  if (toClipboard && !leaveOnClipboard(board)) {
    std::fputs("tavix --check: could not leave the findings on the clipboard\n", stderr);
    return 2;
  }
  return errors ? 1 : 0;
}

}  // namespace interp::check

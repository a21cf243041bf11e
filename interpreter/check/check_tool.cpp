#include "interpreter/check/check_tool.h"

#include <cerrno>
#include <cstdio>

#include "base/regular_file.h"
#include "dosfs/dosfs.h"
#include "interpreter/check/script_check.h"

namespace interp::check {
namespace {

constexpr const char* kUsage =
    "usage: tavix --check [--] SCRIPT...\n"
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
    "Exit status: 0 when no script has an error, 1 when one has or cannot be\n"
    "read, 2 for a command line it cannot take.\n";

// Read whole up to here; a larger script is only said to be too large.
constexpr size_t kMaxRead = 1 << 20;

// The bytes a script file holds, or why there are none.
bool readScript(const std::string& name, std::string& text, std::string& why) {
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
    text.assign(kMaxRead + 1, ' ');  // the check says how the interpreter refuses it
    return true;
  }
  why = base::regularFileErrorText(errno);
  return false;
}

}  // namespace

int checkTool(const std::vector<std::string>& args) {
  std::vector<std::string> scripts;
  bool afterDashes = false;
  for (const std::string& a : args) {
    if (!afterDashes && (a == "--help" || a == "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!afterDashes && a == "--") {
      afterDashes = true;
      continue;
    }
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
  for (const std::string& name : scripts) {
    std::string text, why;
    if (!readScript(name, text, why)) {
      std::printf("%s: error: cannot read the script: %s\n", name.c_str(), why.c_str());
      errors = true;
      continue;
    }
    for (const Finding& f : checkScript(text)) {
      std::printf("%s\n", findingLine(name, f).c_str());
      errors |= f.severity == Finding::Severity::Error;
    }
  }
  std::fflush(stdout);
  return errors ? 1 : 0;
}

}  // namespace interp::check

// The static check against the interpreter, on any input as the other
// interpreter fuzzers read it: the run must not stop on a reading's
// failure (a syntax error, a number or literal refused, a label missing or
// defined twice) where the check saw no error on that line, and the check
// must call no statement an error that the run read and ran.
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "fuzz/interpreter/fuzz_run.h"
#include "interpreter/check/script_check.h"
#include "interpreter/core/record.h"
#include "interpreter/core/run_trace.h"
#include "interpreter/core/script_buffer.h"

namespace {

// What the run read and where it stopped.
struct Sink final : interp::RunTrace {
  std::set<interp::Pos> read;  // the first bytes of the statements read and run
  interp::Failure stopped;     // a reading's failure that ended it
  std::optional<interp::Pos> running;
  void started(const interp::ScriptBuffer&, const std::string&) override {}
  bool statement(const interp::Record& r) override {
    read.insert(r.start);
    running = r.start;
    return true;
  }
  void ran(const interp::Record&, interp::Pos) override { running.reset(); }
  void input(const std::string&, interp::Pos, size_t, interp::Pos) override {}
  void failed(const interp::Failure& f, bool reading) override {
    if (!reading) return;
    stopped = f;
    // BUTTON runs what it read before the failure that stops it: it did not
    // run clean.
    if (running) read.erase(*running);
  }
};

// A failure the text alone decides: not a limit of the variable tables,
// not a colour that a variable holds.
bool fixedByTheText(const interp::Failure& f, std::string_view script) {
  using interp::Msg;
  if (f.text == Msg::TooManyNumericVariables || f.text == Msg::TooManyStringVariables) return false;
  if (f.text == Msg::ColorTooLarge) return f.at >= 1 && f.at <= script.size() && isdigit(script[f.at - 1]);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_run::isolate();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_run::Input in;
  if (!fuzz_run::split(data, size, in)) return 0;
  const std::vector<interp::check::Finding> findings = interp::check::checkScript(in.script);
  Sink sink;
  fuzz_run::run(in, true, "", [](interp::Interpreter&) {}, &sink);
  std::set<size_t> errorLines;
  for (const interp::check::Finding& f : findings) {
    if (f.severity != interp::check::Finding::Severity::Error) continue;
    errorLines.insert(f.line);
    if (f.text.rfind("Too many", 0) == 0) continue;
    if (sink.read.count(f.statement)) {
      std::fprintf(stderr, "the check calls the statement on line %zu an error, and it ran: %s\n", f.statementLine,
                   f.text.c_str());
      std::abort();
    }
  }
  if (sink.stopped && fixedByTheText(sink.stopped, in.script)) {
    interp::ScriptBuffer buffer;
    buffer.assign(in.script);
    const size_t line = interp::lineOf(buffer.lineStarts(), sink.stopped.at);
    if (!errorLines.count(line)) {
      std::fprintf(stderr, "the run stopped with \"%s\" on line %zu, where the check saw no error\n",
                   interp::messageText(sink.stopped.text), line);
      std::abort();
    }
  }
  return 0;
}

#pragma once
// tavix --trace[=FILE]: what a run does, a line at a time, as it happens:
//   FILE:LINE: the statement as written
//     -> LABEL (line N)            where a jump, a call, a return or a false IF went
//     X = 12, A$ = "text"          a command's result variables
//   FILE:LINE: input click 10,20: entry 2 -> LABEL (line N)
//   FILE:LINE: error: TEXT         the error that ended the run
// At most kMaxLines lines: then a last line says so, and the run goes on
// untraced at its full speed.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/core/record.h"
#include "interpreter/core/run_trace.h"

namespace interp {

class TraceWriter final : public RunTrace {
 public:
  static constexpr size_t kMaxLines = 100000;

  // Writes to `out` (not closed here).
  explicit TraceWriter(std::FILE* out, size_t maxLines = kMaxLines) : out_(out), maxLines_(maxLines) {}

  void started(const ScriptBuffer& script, const std::string& name) override;
  bool statement(const Record& r) override;
  void ran(const Record& r, Pos next) override;
  void input(const std::string& what, Pos list, size_t index, Pos label) override;
  void failed(const Failure& f, bool reading) override;

 private:
  bool write(const std::string& line);  // false once the bound is reached
  size_t lineOf(Pos p) const;
  std::string textOf(Pos from, Pos to) const;  // as written, up to its first line end
  std::string labelAt(Pos p) const;            // "NAME (line N)", or "line N"
  std::string valueOf(const Operand& o) const;

  std::FILE* out_;
  std::string file_;
  size_t maxLines_;
  size_t lines_ = 0;
  bool full_ = false;
  const ScriptBuffer* script_ = nullptr;
  std::vector<Pos> lineStarts_;  // the first position of each line
};

// The trace a program asks for: to the file named, or to standard error.
class TraceOutput {
 public:
  TraceOutput() = default;
  TraceOutput(const TraceOutput&) = delete;
  TraceOutput& operator=(const TraceOutput&) = delete;
  ~TraceOutput();
  // False, said on standard error, when the file cannot be written.
  bool open(const std::string& file);
  RunTrace* trace() { return writer_ ? &*writer_ : nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::optional<TraceWriter> writer_;
};

}  // namespace interp

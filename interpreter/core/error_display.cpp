// The error display: the line that holds the error position, exactly as
// written (closing quotes restored), with the error text as caption; on
// standard error, "FILE:LINE: CAPTION: LINE".
#include <cstdio>

#include "base/cp1252.h"
#include "interpreter/core/failure_text.h"
#include "interpreter/core/interpreter.h"

namespace interp {

void Interpreter::showError(const Failure& failure, bool reading) {
  if (trace_) trace_->failed(failure, reading);
  std::string line;
  if (!script_.empty()) {
    uint8_t* b = script_.bytes();
    const Pos last = script_.endOfText();
    Pos p = failure.at > last ? last : failure.at;
    Pos end = p;
    for (; !isLineEnd(b[end]); ++end)
      if (b[end] == 0) b[end] = '"';
    Pos start = p;
    while (start > 0 && !isLineEnd(b[start - 1])) {
      --start;
      if (b[start] == 0) b[start] = '"';
    }
    line.assign(reinterpret_cast<const char*>(b + start), end - start);
  }
  platform_.messageBox(line, messageText(failure.text), platform::MB_OK | platform::MB_ICONHAND, windowCreated_);
  // The terminal hears the file and line too, the way compilers say them,
  // and what a syntax error found there.
  const std::string where = (runtimeImage_ ? programName_ : base::cp1252ToUtf8(scriptName_)) + ":" +
                            std::to_string(script_.empty() ? 1 : lineOf(script_.lineStarts(), failure.at)) + ": ";
  std::string said = where + base::cp1252ToUtf8(std::string(messageText(failure.text)) + ": " + line) + "\n";
  if (const std::string detail = failureDetail(script_, failure); !detail.empty())
    said += where + base::cp1252ToUtf8(detail) + "\n";
  std::fputs(said.c_str(), stderr);
  endProgram(EndReason::ScriptError);
}

}  // namespace interp

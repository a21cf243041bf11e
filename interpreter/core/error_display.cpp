// The error display: the line that holds the error position, exactly as
// written (closing quotes restored), with the error text as caption.
#include "interpreter/core/interpreter.h"

namespace interp {

void Interpreter::showError(const Failure& failure) {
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
  reportOnStandardError(std::string(messageText(failure.text)) + ": " + line);
  endProgram(EndReason::ScriptError);
}

}  // namespace interp

// The error display: the line that holds the error position, exactly as
// written (closing quotes restored), with the error text as caption.
#include "interpreter/core/interpreter.h"

namespace interp {

void Interpreter::showError() {
  std::string line;
  if (!buffer.empty()) {
    uint8_t* b = buffer.data();
    const Pos last = static_cast<Pos>(buffer.size() - 2);  // the end-of-text mark
    Pos p = error.pos > last ? last : error.pos;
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
  platform.messageBox(line, messageText(error.text), platform::MB_OK | platform::MB_ICONHAND, windowCreated_);
  reportOnStandardError(std::string(messageText(error.text)) + ": " + line);
  endProgram(EndReason::ScriptError);
}

}  // namespace interp

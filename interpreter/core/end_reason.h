#pragma once
// Why the program ended (said in the headless transcript).

namespace interp {

enum class EndReason {
  EndOfText, EndStatement, ScriptError, Break, Closed, StartupFailed, Budget, ExitWindows, TimeUp, TranscriptFull
};
const char* endReasonText(EndReason r);

}  // namespace interp

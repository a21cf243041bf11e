// The window procedure's routing: every later run of statements starts here.
#include "base/version.h"
#include "interpreter/core/interpreter.h"
#include "platform/run_observer.h"

namespace interp {

void Interpreter::onTimer() { eventTimer(); }

void Interpreter::onLButtonDown(int x, int y) { eventClick(x, y); }

void Interpreter::onKeyDown(unsigned vk) {
  if (vk == platform::VK_CANCEL) {
    if (confirmBreak()) endProgram(EndReason::Break);
    return;
  }
  eventKey(vk);
}

void Interpreter::onChar(unsigned char code) { eventChar(code); }

void Interpreter::onCommand(unsigned id) {
  if (id == kAboutId) {
    // A timed wait cannot end while the box is open.
    const bool waiting = events_.timedWait;
    events_.timedWait = false;
    platform_.aboutBox(runtimeImage_ ? "About Tavix Runtime..." : "About Tavix...",
                       runtimeImage_ ? "Tavix for Windows Runtime" : "Tavix for Windows", "Version " TAVIX_VERSION,
                       {"Runs scripts that draw, ask, react to input", "and automate the desktop.",
                        "Ctrl+Break ends a running script."});
    events_.timedWait = waiting;
    return;
  }
  if (id >= kFirstButtonId) eventButton(id);
  else eventMenu(id);
}

void Interpreter::onPaint() {}

void Interpreter::onBoundPassed(platform::RunBound bound) {
  endProgram(bound == platform::RunBound::Transcript ? EndReason::TranscriptFull : EndReason::TimeUp);
}

void Interpreter::onDestroy() {
  destroying_ = true;
  endProgram(EndReason::Closed);  // no-op when the script itself ended
}

}  // namespace interp

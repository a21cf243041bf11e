// The statement loop: recognise what stands at the script position, run it,
// go on until the script waits, ends or fails.
#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {
namespace {

// A run of statements that never waits still shows its drawing and still
// hears Ctrl+Break: the platform is asked every kPollEvery statements, and
// the window is updated when kPresentMs have passed.
constexpr uint32_t kPollEvery = 64;
constexpr uint32_t kPresentMs = 50;

}  // namespace

void Interpreter::runStatements() {
  if (ended_ || running_) return;
  running_ = true;
  events.timedWait = false;
  platform.setTimerDue(std::nullopt);
  runStatementsUnguarded();
  running_ = false;
  if (!ended_) present();
}

void Interpreter::runStatementsUnguarded() {
  Scanner& s = scanner;
  static const uint32_t kEndLetters = firstLetters(kEnd), kStatementLetters = firstLetters(kStatements),
                        kCommandLetters = firstLetters(kCommands);
  uint32_t untilPoll = kPollEvery;
  for (;;) {
    if (--untilPoll == 0) {
      untilPoll = kPollEvery;
      if (budget_ && executed_ >= budget_) return endProgram(EndReason::Budget);
      uint32_t now = platform.tickCount();
      if (now - lastPump_ >= kPresentMs) {
        lastPump_ = now;
        present();
        platform.pump();
        if (ended_) return;
      }
      if (platform.breakPressed() && confirmBreak()) return endProgram(EndReason::Break);
      if (ended_) return;
    }
    ++executed_;

    Pos p = pos;
    if (!s.skipBlanks(p)) return showError();
    pos = p;
    if (s.labelDefinition(p)) {
      pos = p;
      continue;
    }
    if (s.at(p) == kEOT) return endProgram(EndReason::EndOfText);
    const uint8_t letter = kNameFold.v[s.at(p)];
    uint16_t value;
    if (mayBeInList(kEndLetters, letter) && s.matchKeyword(p, kEnd, value))
      return endProgram(EndReason::EndStatement);
    if (mayBeInList(kStatementLetters, letter) && s.matchKeyword(p, kStatements, value)) {
      pos = p;
      Statement st = static_cast<Statement>(value);
      if (!runStatement(*this, st)) return showError();
      if (ended_) return;
      if (st == Statement::WaitInput) return;
      continue;
    }
    if (mayBeInList(kCommandLetters, letter) && s.matchKeyword(p, kCommands, value)) {
      Pos start = pos;
      ArgBlock args;
      uint16_t h;
      if (!runSyntaxProgram(*this, kCommandPrograms[value], p, args, h)) return showError();
      pos = p;
      Msg m = handler(h)(*this, args);
      if (ended_) return;
      if (m != Msg::None) {
        error = {m, start};
        return showError();
      }
      continue;
    }
    error = {Msg::SyntaxError, pos};
    return showError();
  }
}

}  // namespace interp

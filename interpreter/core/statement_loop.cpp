// The statement loop: recognise what stands at the script position, run it,
// go on until the script waits, ends or fails.
#include <new>

#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"
#include "platform/run_observer.h"
#include "interpreter/core/statements.h"

namespace interp {
namespace {

// A run of statements that never waits still shows its drawing and still
// hears Ctrl+Break: the platform is asked every kPollEvery statements, and
// the window is updated when kPresentMs have passed.
constexpr uint32_t kPollEvery = 64;
constexpr uint32_t kPresentMs = 50;

}  // namespace

Msg Interpreter::runHandler(Handler h, ArgBlock& args) {
  // A command that cannot get the memory it needs fails as Windows' did.
  try {
    return h(*this, args);
  } catch (const std::bad_alloc&) {
    return Msg::NotEnoughMemory;
  }
}

void Interpreter::runStatements() {
  if (ended_ || running_) return;
  running_ = true;
  events.timedWait = false;
  if (observer) observer->setTimerDue(std::nullopt);
  runStatementsUnguarded();
  running_ = false;
  if (!ended_) present();
}

void Interpreter::runStatementsUnguarded() {
  Scanner& s = scanner;
  // Also here: a loop around WaitInput comes back in before it has run
  // kPollEvery statements.
  if (budget_ && executed_ >= budget_) return endProgram(EndReason::Budget);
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
      if (observer && observer->timeIsUp()) return endProgram(EndReason::TimeUp);
    }
    ++executed_;

    Pos p = pos;
    if (!s.skipBlanks(p)) return showError();
    pos = p;
    // The name here is read once, for the label test and all three lists.
    const NameKey name = s.nameKey(p);
    if (name.length == 0) {  // neither a label nor in any list
      if (s.at(p) == kEOT) return endProgram(EndReason::EndOfText);
      error = {Msg::SyntaxError, pos};
      return showError();
    }
    if (s.at(p + name.length) == ':' && s.mayStartLabel(p)) {
      pos = p + name.length + 1;
      continue;
    }
    if (s.findKeyword(kEnd, name, p)) return endProgram(EndReason::EndStatement);
    const uint8_t letter = s.at(p);
    const KeywordEntry* k;
    if (mayBeInList(kStatementLetters, letter) && (k = s.findKeyword(kStatements, name, p))) {
      pos = p + name.length;
      Statement st = static_cast<Statement>(k->keyword.value);
      if (!statementRoutine(st)(*this)) return showError();
      if (ended_) return;
      if (st == Statement::WaitInput) return;
      continue;
    }
    if (mayBeInList(kCommandLetters, letter) && (k = s.findKeyword(kCommands, name, p))) {
      const Pos start = pos;
      p += name.length;
      const Command& c = command(k->keyword.value);
      ArgBlock args;
      if (!runSyntaxProgram(*this, c.program, p, args)) return showError();
      pos = p;
      Msg m = runHandler(c.handler, args);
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

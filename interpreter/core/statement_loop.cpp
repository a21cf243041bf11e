// The statement loop: read what stands at the script position (or take its
// record), run it, go on until the script waits, ends or fails.
#include <iterator>
#include <new>

#include "interpreter/core/interpreter.h"
#include "interpreter/core/operand_kinds.h"
#include "interpreter/core/reader.h"
#include "platform/run_observer.h"

namespace interp {
namespace {

// A run of statements that never waits still shows its drawing and still
// hears Ctrl+Break: the platform is asked every kPollEvery statements, and
// the window is updated when kPresentMs have passed.
constexpr uint32_t kPollEvery = 64;
constexpr uint32_t kPresentMs = 50;

// A text operand's value; false when its variable cannot come back.
[[gnu::always_inline]] inline bool textOf(Variables& vars, const TextSource& t, const char*& text, uint16_t& length) {
  if (t.literal) {
    text = t.literal;
    length = t.length;
    return true;
  }
  if (!vars.revive(*t.variable)) return false;
  text = t.variable->liveText();
  length = t.variable->length();
  return true;
}

}  // namespace

Reader Interpreter::reader(Failure& failed) { return Reader(script_, labels_, vars_, failed); }

Interpreter::Step Interpreter::fail(Failure failure, bool reading) {
  showError(failure, reading);
  return Step::Stop;
}

void Interpreter::runStatements() {
  if (ended_ || running_) return;
  running_ = true;
  events_.timedWait = false;
  if (observer_) observer_->setTimerDue(std::nullopt);
  platform_.scriptWaitsForInput(false);
  runStatementsUnguarded();
  running_ = false;
  if (!ended_) present();
  platform_.scriptWaitsForInput(!ended_ && !events_.timedWait);
}

void Interpreter::runStatementsUnguarded() {
  // Also here: a loop around WaitInput comes back in before it has run
  // kPollEvery statements.
  if (budget_ && executed_ >= budget_) return endProgram(EndReason::Budget);
  uint32_t untilPoll = kPollEvery;
  for (;;) {
    if (--untilPoll == 0) {
      untilPoll = kPollEvery;
      if (budget_ && executed_ >= budget_) return endProgram(EndReason::Budget);
      uint32_t now = platform_.tickCount();
      if (now - lastPump_ >= kPresentMs) {
        lastPump_ = now;
        present();
        platform_.pump();
        if (ended_) return;
      }
      if (platform_.breakPressed() && confirmBreak()) return endProgram(EndReason::Break);
      if (ended_) return;
      if (observer_)
        if (const platform::RunBound bound = observer_->boundPassed(); bound != platform::RunBound::None)
          return onBoundPassed(bound);
    }
    ++executed_;
    Record* r = cache_.on() ? cache_.valid(pos_) : nullptr;
    for (bool read = !r;; read = true) {
      if (read) {
        // The one reading: kept for the next time, or for this time only.
        r = cache_.on() ? &cache_.place(pos_) : &scratch_;
        Failure failed;
        if (!reader(failed).statement(pos_, *r)) {
          r->kind = RecordKind::Stale;
          return showError(failed, true);
        }
        r->pin();
      }
      const Step step = tracing_ ? runTraced(r) : runRecords(r, untilPoll);
      if (step == Step::Stop) return;
      if (step == Step::Next || read) break;  // (a record just read names only what is there)
      // A string variable it names cannot come back as reading the name
      // would: the text says what happens instead.
    }
  }
}

// Runs `first`, the record at pos_, which the caller has counted, and then
// the records after it while they are there and no poll is due, counting
// each as the loop above does (a label or GOTO passed over counts too).
// ReadText: `first` is handed back, untouched, to be read from the text; a
// later record is left to the loop, uncounted, as is one not read yet.
//
// Threaded: each record's code jumps straight on to the next record's, so
// the processor predicts every jump from the statement it follows; the
// next record is found through the link its predecessor keeps.
Interpreter::Step Interpreter::runRecords(Record* const first, uint32_t& untilPoll) {
#define TAVIX_RECORD_CODE(kind) &&run##kind,
  static const void* const kCode[] = {TAVIX_RECORD_KINDS(TAVIX_RECORD_CODE)};
#undef TAVIX_RECORD_CODE
  static_assert(std::size(kCode) == kRecordKindCount, "every kind of record has its code");
  Record* d = first;
  Pos p = pos_;  // kept only where the run may end: the loop goes on from there
  uint32_t left = untilPoll;
  Step step = Step::Next;
  uint32_t sum;
  Link* link;
  goto* kCode[static_cast<uint8_t>(d->kind)];

// On to the record at `position`, through `l`, the link to it; or out of
// the run. Once the link is made and no poll is near, that is two loads.
#define TAVIX_GO_ON(l, position)                                         \
  do {                                                                   \
    link = (l);                                                          \
    if (link->far && left > link->weight) {                              \
      left -= link->weight;                                              \
      d = link->far;                                                     \
      goto* kCode[static_cast<uint8_t>(d->kind)];                        \
    }                                                                    \
    p = (position);                                                      \
    goto onSlowly;                                                       \
  } while (false)
// This record cannot run now: the text decides.
#define TAVIX_READ_TEXT                                                  \
  do {                                                                   \
    p = d->at;                                                           \
    if (d == first) step = Step::ReadText;                               \
    else ++left;                                                         \
    goto done;                                                           \
  } while (false)
// After code out of line: on, or out of the run.
#define TAVIX_AFTER(done_step)                                           \
  do {                                                                   \
    step = (done_step);                                                  \
    if (step == Step::ReadText) TAVIX_READ_TEXT;                         \
    if (step == Step::Stop) goto done;                                   \
    TAVIX_GO_ON(&d->atNext, d->next);                                    \
  } while (false)
// The numeric IFs, one for each relation.
#define TAVIX_IF(rel)                                                    \
  if (d->a.value() rel d->b.value()) TAVIX_GO_ON(&d->atNext, d->next);   \
  TAVIX_GO_ON(&d->atOther, d->other)

runStale:  // reached through a link: the loop reads it
  TAVIX_READ_TEXT;
runLabel:
runGoto:
  TAVIX_GO_ON(&d->atNext, d->next);
runEndOfText:
  endProgram(EndReason::EndOfText);
  step = Step::Stop;
  goto done;
runEnd:
  endProgram(EndReason::EndStatement);
  step = Step::Stop;
  goto done;
runSetCopy:
  *d->number = d->a.value();
  TAVIX_GO_ON(&d->atNext, d->next);
runSetAdd:
  sum = uint32_t{d->a.value()} + d->b.value();
  if (sum > 0xFFFF) {
    step = fail({Msg::NumericOverflow, d->other});
    goto done;
  }
  *d->number = static_cast<uint16_t>(sum);
  TAVIX_GO_ON(&d->atNext, d->next);
runSetSubtract:
  if (d->b.value() > d->a.value()) {
    step = fail({Msg::NumericUnderflow, d->other});
    goto done;
  }
  *d->number = static_cast<uint16_t>(d->a.value() - d->b.value());
  TAVIX_GO_ON(&d->atNext, d->next);
runSetMultiply:
  sum = uint32_t{d->a.value()} * d->b.value();
  if (sum > 0xFFFF) {
    step = fail({Msg::NumericOverflow, d->other});
    goto done;
  }
  *d->number = static_cast<uint16_t>(sum);
  TAVIX_GO_ON(&d->atNext, d->next);
runSetDivide:
  if (d->b.value() == 0) {
    step = fail({Msg::DivideByZero, d->other});
    goto done;
  }
  *d->number = static_cast<uint16_t>(d->a.value() / d->b.value());
  TAVIX_GO_ON(&d->atNext, d->next);
runSetText: {
  // The target, then the operands, as the reading names them; both
  // operands are read before the old value goes, so A$ = A$ + B$ appends.
  const char *a, *b = "";
  uint16_t lengthA, lengthB = 0;
  if (!vars_.revive(*d->text) || !textOf(vars_, d->textA, a, lengthA) ||
      (d->concatenates && !textOf(vars_, d->textB, b, lengthB)))
    TAVIX_READ_TEXT;
  if (!vars_.store(*d->text, a, lengthA, b, lengthB)) {
    step = fail({Msg::NotEnoughStringMemory, d->other});
    goto done;
  }
  TAVIX_GO_ON(&d->atNext, d->next);
}
runIfEqual:
  TAVIX_IF(==);
runIfGreater:
  TAVIX_IF(>);
runIfGreaterEqual:
  TAVIX_IF(>=);
runIfLess:
  TAVIX_IF(<);
runIfLessEqual:
  TAVIX_IF(<=);
runIfNotEqual:
  TAVIX_IF(!=);
runIfText: {
  const char *a, *b;
  uint16_t lengthA, lengthB;
  if (!textOf(vars_, d->textA, a, lengthA) || !textOf(vars_, d->textB, b, lengthB)) TAVIX_READ_TEXT;
  if (compareTexts(d->relation, a, b)) TAVIX_GO_ON(&d->atNext, d->next);
  TAVIX_GO_ON(&d->atOther, d->other);
}
runGosub:
  if (returnStack_.size() >= kMaxGosub) {
    step = fail({Msg::TooManyGosubLevels, d->start});
    goto done;
  }
  if (!d->atOther.first) d->atOther = cache_.linkTo(d->other);
  returnStack_.push_back({d->other, d->atOther.first});
  TAVIX_GO_ON(&d->atNext, d->next);
runReturn: {
  if (returnStack_.empty()) {
    step = fail({Msg::ReturnWithoutGosub, d->start});
    goto done;
  }
  const ReturnPoint back = returnStack_.back();
  returnStack_.pop_back();
  p = back.pos;
  if (left <= 1) goto done;
  Record* n = back.record ? back.record : cache_.on() ? cache_.valid(p) : nullptr;
  if (!n) goto done;
  --left;
  d = n;
  goto* kCode[static_cast<uint8_t>(d->kind)];
}
runFreeVar:
  TAVIX_AFTER(runFreeVar(*d));
runFreeVarAll:
  vars_.freeAll();
  TAVIX_GO_ON(&d->atNext, d->next);
runCommand:
  TAVIX_AFTER(runCommand(*d));
runWaitInput:
  step = runWaitInput(*d);
  if (step == Step::ReadText) TAVIX_READ_TEXT;
  p = d->next;
  goto done;
runSetMouse:
  TAVIX_AFTER(runEventList(*d, EventList::Mouse));
runSetKeyboard:
  TAVIX_AFTER(runEventList(*d, EventList::Keys));
runButton:
  TAVIX_AFTER(runButton(*d));
runSetMenu:
  TAVIX_AFTER(runSetMenu(*d));
#undef TAVIX_IF
#undef TAVIX_AFTER
#undef TAVIX_READ_TEXT
#undef TAVIX_GO_ON

onSlowly:  // the link not made yet, or a poll near: p is where it goes
  if (left <= 1) goto done;
  if (!link->first && !(*link = cache_.linkTo(p)).first) goto done;
  if (left > link->weight) {
    left -= link->weight;
    d = link->far;
  } else {
    --left;
    d = link->first;
  }
  goto* kCode[static_cast<uint8_t>(d->kind)];

done:
  executed_ += untilPoll - left;
  pos_ = p;
  untilPoll = left;
  return step;
}

// A trace hears of each record before and after it runs, so a traced run
// goes one record at a time; an untraced one goes on from record to record
// as far as it can.
Interpreter::Step Interpreter::runTraced(Record* r) {
  if (!trace_->statement(*r)) {
    tracing_ = false;
    uint32_t one = 1;
    return runRecords(r, one);
  }
  uint32_t one = 1;
  const Step step = runRecords(r, one);
  if (step != Step::ReadText) trace_->ran(*r, pos_);
  return step;
}

Interpreter::Step Interpreter::runCommand(const Record& r) {
  ArgBlock args;
  Evaluation e{vars_, metric_, caps_, {}};
  switch (evaluate(r.operands, args, e)) {
    case Evaluated::Done: break;
    case Evaluated::Failed: return fail(e.failure);
    case Evaluated::ReadText: return Step::ReadText;
  }
  Msg m;
  // A command that cannot get the memory it needs fails as Windows' did.
  try {
    CommandContext context(*this);
    m = r.command->binding.invoke(context, args);
  } catch (const std::bad_alloc&) {
    m = Msg::NotEnoughMemory;
  }
  if (ended_) return Step::Stop;
  if (m != Msg::None) return fail({m, r.start});
  return Step::Next;
}

Interpreter::Step Interpreter::runFreeVar(const Record& r) {
  // The variable is named, so made if it was not there, and then removed.
  if (!vars_.revive(*r.operands[0].string)) return Step::ReadText;
  vars_.free(*r.operands[0].string);
  return Step::Next;
}

Interpreter::Step Interpreter::runWaitInput(const Record& r) {
  if (!r.operands.empty()) {
    const uint16_t n = r.operands[0].number[0].value();
    events_.waitDuration = n ? n : 1;
    events_.waitStart = platform_.tickCount();
    events_.timedWait = true;
    if (observer_) observer_->setTimerDue(events_.waitStart + events_.waitDuration);
  }
  return Step::Stop;
}

}  // namespace interp

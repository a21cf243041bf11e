// The statement loop: recognise what stands at the script position, run it,
// go on until the script waits, ends or fails.
#include <iterator>
#include <new>

#include "interpreter/core/command_table.h"
#include "interpreter/core/events.h"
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

Msg Interpreter::runCommand(const Command& c, ArgBlock& args) {
  switch (c.binding.core) {
    case CoreCommand::None: break;
    case CoreCommand::Goto: return coreGoto(args);
    case CoreCommand::Gosub: return coreGosub(args);
    case CoreCommand::Return: return coreReturn();
    case CoreCommand::FreeVar: return coreFreeVar(args);
    case CoreCommand::FreeVarAll: return coreFreeVarAll();
  }
  // A command that cannot get the memory it needs fails as Windows' did.
  try {
    CommandContext context(*this);
    return c.binding.invoke(context, args);
  } catch (const std::bad_alloc&) {
    return Msg::NotEnoughMemory;
  }
}

namespace {

const char* textOf(const Variables& vars, const TextSource& t, uint16_t& length) {
  if (t.literal) {
    length = t.length;
    return t.literal;
  }
  length = vars.length(t.variable);
  return vars.text(t.variable);
}

}  // namespace

// The argument block the command's syntax program would fill; ok turns
// false for a colour beyond 255, whose message the program gives.
void Interpreter::buildArgs(const DecodedStatement& d, ArgBlock& args, bool& ok) {
  int count = 0;
  for (const ArgSource& src : d.args) {
    Arg& a = args.arg[count++];
    a = Arg{};
    switch (src.op) {
      case Op::Num: a.value = src.number[0].value(); break;
      case Op::Point:
        a.value = src.number[0].value();
        a.y = src.number[1].value();
        toDevicePoint(*this, a.value, a.y);
        break;
      case Op::Color: {
        const uint16_t r = src.number[0].value(), g = src.number[1].value(), b = src.number[2].value();
        if (r > 255 || g > 255 || b > 255) ok = false;
        a.color = r | (g << 8) | (static_cast<uint32_t>(b) << 16);
        break;
      }
      case Op::Str: a.text = textOf(vars, src.text, a.length); break;
      case Op::StrVar:
        a.value = src.constant;
        a.text = vars.text(src.constant);
        a.length = vars.length(src.constant);
        a.strings = &vars;
        break;
      case Op::NumVar:
        a.value = src.constant;
        a.number = &vars.value(src.constant);
        break;
      default: a.value = src.constant; break;  // Label, relations, Keyword, Preset
    }
  }
  args.count = count;
}

// A command from its record: the block its syntax program would fill, and
// its handler. Out of line, so that the small cases need no stack frame.
Interpreter::Step Interpreter::runDecodedCommand(const DecodedStatement& d) {
  ArgBlock args;
  bool ok = true;
  buildArgs(d, args, ok);
  if (!ok) return Step::ReadFromText;
  pos = d.next;
  const Pos start = d.other;
  const Msg m = runCommand(*d.command, args);
  if (ended_) return Step::Stop;
  if (m == Msg::None) return Step::Next;
  error = {m, start};
  showError();
  return Step::Stop;
}

// String IF and commands, out of line.
Interpreter::Step Interpreter::runDecodedText(const DecodedStatement& d) {
  using Kind = DecodedStatement::Kind;
  uint16_t lengthA, lengthB = 0;
  switch (d.kind) {
    case Kind::IfText:
      pos = compareTexts(d.relation, textOf(vars, d.textA, lengthA), textOf(vars, d.textB, lengthB)) ? d.next
                                                                                                    : d.other;
      return Step::Next;
    default: return runDecodedCommand(d);
  }
}

// Runs the statement at pos, which the caller has counted, from its record,
// and then the statements after it while they have records and no poll is
// due, counting each as the loop below does. ReadFromText: the first one
// is handed back, untouched, to the reading from the text (for a failure,
// whose message and position that reading gives, and for string variables
// that may have moved); a later one is left to the loop, uncounted.
//
// Threaded: each record's code jumps straight on to the next record's, so
// the processor predicts every jump from the statement it follows. The
// script position stays in a register until the run of records ends.
Interpreter::Step Interpreter::runDecodedStatements(uint32_t& untilPoll) {
  static const void* const kCode[] = {
      &&uncached, &&jump, &&copy, &&add, &&subtract, &&multiply, &&divide,
      &&setText, &&ifNumber, &&text, &&jump, &&gosub, &&returnFromGosub, &&text, &&waitInput,
  };
  static_assert(std::size(kCode) == static_cast<size_t>(DecodedStatement::Kind::WaitInput) + 1);
  // One slot for every position of the buffer, made at start-up; the
  // script position never leaves the buffer.
  const std::unique_ptr<DecodedStatement>* const records = cache_.records();
  Pos p = pos;
  uint32_t left = untilPoll;
  bool first = true;
  Step step = Step::Next;
  const uint32_t textVersion = scanner.changes();  // a dialog's input may read an event list
  const DecodedStatement* d = records[p].get();
  uint32_t r;
  goto* kCode[static_cast<uint8_t>(d->kind)];

// The next record, counted; or the end of the run. `noted` is where this
// record keeps the record at p, or nullptr when p varies (RETURN, texts).
#define TAVIX_NEXT_RECORD(noted)                                           \
  do {                                                                     \
    first = false;                                                         \
    if (left <= 1) goto done;                                              \
    const DecodedStatement** const memo = (noted);                         \
    const DecodedStatement* n = memo ? *memo : nullptr;                    \
    if (!n) {                                                              \
      if (!(n = records[p].get())) goto done;                              \
      if (memo) *memo = n;                                                 \
    }                                                                      \
    d = n;                                                                 \
    --left;                                                                \
    goto* kCode[static_cast<uint8_t>(d->kind)];                            \
  } while (false)
// This record's statement goes back to the reading from the text.
#define TAVIX_READ_FROM_TEXT                                               \
  do {                                                                     \
    if (first) step = Step::ReadFromText;                                  \
    else ++left;                                                           \
    goto done;                                                             \
  } while (false)

jump:
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
copy:
  *d->number = d->a.value();
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
add:
  r = uint32_t{d->a.value()} + d->b.value();
  if (r > 0xFFFF) TAVIX_READ_FROM_TEXT;
  *d->number = static_cast<uint16_t>(r);
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
subtract:
  if (d->b.value() > d->a.value()) TAVIX_READ_FROM_TEXT;
  *d->number = static_cast<uint16_t>(d->a.value() - d->b.value());
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
multiply:
  r = uint32_t{d->a.value()} * d->b.value();
  if (r > 0xFFFF) TAVIX_READ_FROM_TEXT;
  *d->number = static_cast<uint16_t>(r);
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
divide:
  if (d->b.value() == 0) TAVIX_READ_FROM_TEXT;
  *d->number = static_cast<uint16_t>(d->a.value() / d->b.value());
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
ifNumber:
  if (compareNumbers(d->relation, d->a.value(), d->b.value())) {
    p = d->next;
    TAVIX_NEXT_RECORD(&d->atNext);
  }
  p = d->other;
  TAVIX_NEXT_RECORD(&d->atOther);
gosub:
  if (returnStack.size() >= kMaxGosub) TAVIX_READ_FROM_TEXT;
  returnStack.push_back(d->other);
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
returnFromGosub:
  if (returnStack.empty()) TAVIX_READ_FROM_TEXT;
  p = returnStack.back();
  returnStack.pop_back();
  TAVIX_NEXT_RECORD(nullptr);
setText:
  if (d->namesStrings && d->generation != vars.stringGeneration()) TAVIX_READ_FROM_TEXT;
  {
    uint16_t lengthA, lengthB = 0;
    const char* a = textOf(vars, d->textA, lengthA);
    const char* b = d->concatenates ? textOf(vars, d->textB, lengthB) : "";
    if (!vars.store2(d->text, a, lengthA, b, lengthB)) TAVIX_READ_FROM_TEXT;
  }
  p = d->next;
  TAVIX_NEXT_RECORD(&d->atNext);
text:  // string IF, and commands
  if (d->namesStrings && d->generation != vars.stringGeneration()) TAVIX_READ_FROM_TEXT;
  pos = p;
  step = runDecodedText(*d);
  p = pos;
  if (step == Step::ReadFromText) {
    step = Step::Next;
    TAVIX_READ_FROM_TEXT;
  }
  if (step == Step::Stop || scanner.changes() != textVersion) goto done;
  TAVIX_NEXT_RECORD(nullptr);
waitInput:  // as the reading from the text runs it
  pos = d->next;
  if (!stmtWaitInput(*this)) showError();
  p = pos;
  step = Step::Stop;
  goto done;
uncached:
  TAVIX_READ_FROM_TEXT;
#undef TAVIX_NEXT_RECORD
#undef TAVIX_READ_FROM_TEXT

done:
  executed_ += untilPoll - left;
  pos = p;
  untilPoll = left;
  return step;
}

const DecodedList* Interpreter::decodedList(EventList which, Pos at) {
  if (!cacheOn_) return nullptr;
  // An input that arrives while statements run (a box's own loop) leaves
  // the records alone: the statement loop may be holding one.
  if (scanner.changes() != cache_.textVersion()) {
    if (running_) return nullptr;
    cache_.forgetIfChanged(scanner.changes());
  }
  const DecodedList* list = cache_.list(which, at);
  // Decoded again when string variables may have moved (or come back).
  if (!list || list->generation != vars.stringGeneration()) {
    cache_.rememberList(which, decodeList(*this, which, at));
    list = cache_.list(which, at);
  }
  return list->usable ? list : nullptr;
}

void Interpreter::runStatements() {
  if (ended_ || running_) return;
  running_ = true;
  events.timedWait = false;
  if (observer) observer->setTimerDue(std::nullopt);
  platform.scriptWaitsForInput(false);
  runStatementsUnguarded();
  running_ = false;
  if (!ended_) present();
  platform.scriptWaitsForInput(!ended_ && !events.timedWait);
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
      if (observer)
        if (const platform::RunBound bound = observer->boundPassed(); bound != platform::RunBound::None)
          return onBoundPassed(bound);
    }
    ++executed_;

    cache_.forgetIfChanged(scanner.changes());
    const Pos at = pos;
    const DecodedStatement* decoded = cache_.at(at);
    if (decoded && decoded->kind != DecodedStatement::Kind::Uncached) {
      const Step step = runDecodedStatements(untilPoll);
      if (step == Step::Next) continue;
      if (step == Step::Stop) return;
    }
    // Read from the text; a statement that runs without error is decoded
    // for the next time (an uncached record, once made, stays).
    const bool record = cacheOn_ && (!decoded || decoded->kind != DecodedStatement::Kind::Uncached);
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
      if (record) cache_.remember(at, decodeLabel(pos));
      continue;
    }
    if (s.findKeyword(kEnd, name, p)) return endProgram(EndReason::EndStatement);
    const uint8_t letter = s.at(p);
    const KeywordEntry* k;
    if (mayBeInList(kStatementLetters, letter) && (k = s.findKeyword(kStatements, name, p))) {
      pos = p + name.length;
      const Pos afterName = pos;
      Statement st = static_cast<Statement>(k->keyword.value);
      if (!statementRoutine(st)(*this)) return showError();
      if (ended_) return;
      if (record) cache_.remember(at, decodeStatement(*this, k->keyword.value, afterName));
      if (st == Statement::WaitInput) return;
      continue;
    }
    if (mayBeInList(kCommandLetters, letter) && (k = s.findKeyword(kCommands, name, p))) {
      const Pos start = pos;
      p += name.length;
      const Pos afterName = p;
      const Command& c = command(k->keyword.value);
      ArgBlock args;
      if (!runSyntaxProgram(*this, c.program, p, args)) return showError();
      pos = p;
      Msg m = runCommand(c, args);
      if (ended_) return;
      if (m != Msg::None) {
        error = {m, start};
        return showError();
      }
      if (record) cache_.remember(at, decodeCommand(*this, k->keyword.value, start, afterName));
      continue;
    }
    error = {Msg::SyntaxError, pos};
    return showError();
  }
}

}  // namespace interp

#include "interpreter/core/reader.h"

#include "interpreter/core/events.h"
#include "interpreter/core/operand_kinds.h"

namespace interp {

namespace {

using Kind = RecordKind;

// The first line end after p: where a false IF goes on (bytes only, so a
// literal or a comment that goes on to the next line is not followed).
Pos lineEndAfter(const Scanner& s, Pos p) {
  while (!isLineEnd(s.at(p))) ++p;
  return p;
}

}  // namespace

// --- operands ---

// A syntax error where a value of one kind was wanted says so.
bool Reader::wanted(Expected what) {
  if (s_.failure().text == Msg::SyntaxError) s_.fail(Msg::SyntaxError, s_.failure().at, what);
  return false;
}

bool Reader::number(Pos& p, NumberSource& n) {
  n = NumberSource{};
  n.pos = p;
  // No digit: a variable's name (found, or made with 0).
  if (isDigit(s_.at(p))) return s_.number(p, n.literal);
  uint16_t* value;
  if (!vars_.numeric(s_, p, value)) return wanted(Expected::Number);
  n.at = value;
  return true;
}

bool Reader::text(Pos& p, TextSource& t) {
  t = TextSource{};
  t.pos = p;
  if (s_.at(p) != '"') return vars_.string(s_, p, t.variable) || wanted(Expected::Text);  // a variable's name
  Pos start;
  if (!s_.stringLiteral(p, start, t.length)) return false;
  t.literal = reinterpret_cast<const char*>(s_.buffer() + start);
  return true;
}

bool Reader::label(Pos& p, Operand& o) {
  if (!labels_.find(s_, p, o.constant)) return false;
  o.label = labels_.position(o.constant);
  return true;
}

bool Reader::program(const SyntaxProgram& program, Pos& p, Operands& operands) {
  for (const SyntaxOp* op = program.ops;; ++op) {
    // Blanks before every operation, the program's end too.
    if (!s_.skipBlanks(p)) return false;
    if (op->op == Op::Call) return true;
    const OperandKind& kind = operandKind(op->op);
    Operand o;
    o.op = op->op;
    o.at = p;
    if (!kind.read(*this, *op, p, o)) return false;
    if (kind.value) operands.push_back(o);
  }
}

// --- what stands at a position ---

bool Reader::statement(const Pos at, Record& r) {
  r = Record{};
  r.at = at;
  const bool read = statementAt(at, r);
  if (!r.end) r.end = r.next;
  return read;
}

bool Reader::statementAt(const Pos at, Record& r) {
  Pos p = at;
  if (!s_.skipBlanks(p)) return false;
  r.start = p;
  // The name here is read once, for the label test and all three lists.
  const NameKey name = s_.nameKey(p);
  if (name.length == 0) {  // neither a label nor in any list
    if (s_.at(p) != kEOT) return s_.fail(Msg::SyntaxError, p, Expected::KnownName);
    r.kind = Kind::EndOfText;
    r.next = p;
    return true;
  }
  const Pos afterName = p + name.length;
  r.next = afterName;
  if (s_.at(afterName) == ':' && s_.mayStartLabel(p)) {
    r.kind = Kind::Label;
    r.next = afterName + 1;
    return true;
  }
  if (s_.findKeyword(kEnd, name, p)) {
    r.kind = Kind::End;
    return true;
  }
  const uint8_t letter = s_.at(p);
  const KeywordEntry* k;
  if (mayBeInList(kStatementLetters, letter) && (k = s_.findKeyword(kStatements, name, p))) {
    switch (static_cast<Statement>(k->keyword.value)) {
      case Statement::Set: return set(afterName, r);
      case Statement::If: return ifStatement(afterName, r);
      case Statement::SetMouse: r.kind = Kind::SetMouse; return list(afterName, r);
      case Statement::SetMenu: r.kind = Kind::SetMenu; return list(afterName, r);
      case Statement::SetKeyboard: r.kind = Kind::SetKeyboard; return list(afterName, r);
      case Statement::Button:
        // BUTTON takes away the buttons it made last time before it reads
        // anything, and makes each as it is read: a failure after some
        // entries leaves those made. So its record keeps what it read, and
        // the failure, which comes when those are made.
        r.kind = Kind::Button;
        if (!list(afterName, r)) r.after = s_.failure();
        return true;
      case Statement::WaitInput: return waitInput(afterName, r);
    }
  }
  if (mayBeInList(kCommandLetters, letter) && (k = s_.findKeyword(kCommands, name, p)))
    return command(interp::command(k->keyword.value), afterName, r);
  return s_.fail(Msg::SyntaxError, p, Expected::KnownName);
}

// SET n = a [op b], SET s$ = a [+ b]. Arithmetic and storage errors point
// after SET.
bool Reader::set(const Pos afterName, Record& r) {
  r.other = afterName;
  Pos p = afterName;
  if (!s_.skipBlanks(p)) return false;
  // The target's name is read once, for the form and for the lookup.
  const NameKey name = s_.nameKey(p);
  if (s_.at(p + name.length) == '$') {
    r.kind = Kind::SetText;
    if (!vars_.string(s_, p, name, r.text) || !s_.skipBlanks(p) || !s_.expect(p, '=') || !s_.skipBlanks(p) ||
        !text(p, r.textA) || !s_.skipBlanks(p))
      return false;
    if (s_.at(p) == '+') {  // one "+" at most: a second begins the next statement
      ++p;
      if (!s_.skipBlanks(p) || !text(p, r.textB)) return false;
      r.concatenates = true;
    }
    r.next = p;
    return true;
  }
  if (!vars_.numeric(s_, p, name, r.number) || !s_.skipBlanks(p) || !s_.expect(p, '=') || !s_.skipBlanks(p) ||
      !number(p, r.a) || !s_.skipBlanks(p))
    return false;
  static constexpr struct {
    uint8_t op;
    Kind kind;
  } kOperators[] = {{'+', Kind::SetAdd}, {'-', Kind::SetSubtract}, {'*', Kind::SetMultiply}, {'/', Kind::SetDivide}};
  r.kind = Kind::SetCopy;
  for (const auto& o : kOperators)
    if (s_.at(p) == o.op) r.kind = o.kind;
  if (r.kind != Kind::SetCopy) {
    ++p;
    if (!s_.skipBlanks(p) || !number(p, r.b)) return false;
  }
  r.next = p;
  return true;
}

// IF a rel b THEN: as numbers, else as texts; true goes on after THEN and
// its blanks, false to the first line end after IF.
bool Reader::ifStatement(const Pos afterIf, Record& r) {
  Pos p = afterIf;
  Operands o;
  if (program(kIfNumber, p, o)) {
    r.kind = ifNumberKind(static_cast<Relation>(o[1].constant));
    r.a = o[0].number[0];
    r.b = o[2].number[0];
  } else {
    p = afterIf;
    o.clear();
    if (!program(kIfString, p, o)) return false;
    r.kind = Kind::IfText;
    r.textA = o[0].text;
    r.textB = o[2].text;
  }
  r.relation = static_cast<Relation>(o[1].constant);
  r.next = p;
  r.other = lineEndAfter(s_, afterIf);
  return true;
}

// WAITINPUT() or WAITINPUT(n).
bool Reader::waitInput(const Pos afterName, Record& r) {
  r.kind = Kind::WaitInput;
  Pos p = afterName;
  bool timed;
  if (!openList(p, timed)) return false;
  if (timed) {
    Operand n;
    n.op = Op::Num;
    n.at = p;
    if (!number(p, n.number[0]) || !s_.skipBlanks(p) || !s_.expect(p, ')')) return false;
    r.operands.push_back(n);
  }
  r.next = p;
  return true;
}

// --- event lists ---

bool Reader::openList(Pos& p, bool& more) {
  if (!s_.skipBlanks(p) || !s_.expect(p, '(') || !s_.skipBlanks(p)) return false;
  more = s_.at(p) != ')';
  if (!more) ++p;
  return true;
}

bool Reader::nextEntry(Pos& p, bool& more) {
  if (!s_.skipBlanks(p)) return false;
  more = s_.at(p) == ',';
  if (more) ++p;
  return true;
}

bool Reader::region(Pos& p, ListEntry& e) {
  e = ListEntry{};
  e.at = p;
  return program(kMouseRegion, p, e.operands);
}

bool Reader::button(Pos& p, ListEntry& e) {
  e = ListEntry{};
  e.at = p;
  return program(kButtonEntry, p, e.operands);
}

// A key: a text when one can be read there (characters), else a number
// (virtual keys); then its label.
bool Reader::key(Pos& p, ListEntry& e) {
  e = ListEntry{};
  if (!s_.skipBlanks(p)) return false;
  e.at = p;
  Operand k;
  Pos q = p;
  k.op = Op::Str;
  k.at = p;
  if (text(q, k.text)) {
    p = q;
  } else {  // what that reading made stays made
    k = Operand{};
    k.op = Op::Num;
    k.at = p;
    if (!number(p, k.number[0])) return false;
  }
  e.operands.push_back(k);
  Operand target;
  target.op = Op::Label;
  if (!s_.skipBlanks(p) || !s_.expect(p, ',') || !s_.skipBlanks(p)) return false;
  target.at = p;
  if (!label(p, target)) return false;
  e.operands.push_back(target);
  return true;
}

// text, target, [SEPARATOR,] [ENDPOPUP (, or ))]; the target is IGNORE or a label.
bool Reader::menuItem(Pos& p, ListEntry& e) {
  e = ListEntry{};
  e.at = p;
  Operand t;
  t.op = Op::Str;
  if (!s_.skipBlanks(p)) return false;
  t.at = p;
  if (!text(p, t.text) || !s_.skipBlanks(p) || !s_.expect(p, ',') || !s_.skipBlanks(p)) return false;
  e.operands.push_back(t);
  uint16_t unused;
  Pos q = p;
  if (s_.matchKeyword(q, kIgnore, unused)) {
    e.ignore = true;
    p = q;
  } else {
    Operand target;
    target.op = Op::Label;
    target.at = p;
    if (!label(p, target)) return false;
    e.operands.push_back(target);
  }
  if (!s_.skipBlanks(p) || !s_.expect(p, ',') || !s_.skipBlanks(p)) return false;
  q = p;
  if (s_.matchKeyword(q, kSeparator, unused)) {
    p = q;
    if (!s_.skipBlanks(p) || !s_.expect(p, ',') || !s_.skipBlanks(p)) return false;
    e.separator = true;
  }
  q = p;
  if (s_.matchKeyword(q, kEndPopup, unused)) {
    p = q;
    if (!s_.skipBlanks(p)) return false;
    e.endPopup = true;
    if (s_.at(p) == ')') e.listEnded = true;  // the list's reader takes it
    else if (!s_.expect(p, ',')) return false;
  }
  return true;
}

bool Reader::entry(RecordKind list, Pos& p, ListEntry& e) {
  if (list == Kind::SetMouse) return region(p, e);
  if (list == Kind::SetKeyboard) return key(p, e);
  if (list == Kind::Button) return button(p, e);
  return menuItem(p, e);
}

bool Reader::afterEntry(RecordKind list, const ListEntry& e, Pos& p, bool& more) {
  if (list != Kind::SetMenu) return nextEntry(p, more);
  more = !e.listEnded;
  return true;
}

// An event list: "()" removes it; else its entries and ")". BUTTON makes
// no more than kMaxButtons buttons.
bool Reader::list(const Pos afterName, Record& r) {
  r.other = afterName;
  Pos p = afterName;
  bool more;
  if (!openList(p, more)) return false;
  while (more) {
    ListEntry e;
    if (!entry(r.kind, p, e)) return false;
    if (r.kind == Kind::Button && r.entries.size() >= kMaxButtons) return s_.fail(Msg::TooManyButtons, e.at);
    r.entries.push_back(std::move(e));
    if (!afterEntry(r.kind, r.entries.back(), p, more)) return false;
  }
  if (!r.entries.empty() && !(s_.skipBlanks(p) && s_.expect(p, ')'))) return false;
  r.next = p;
  return true;
}

// A command: its program, then what runs it. A handler's failure points at
// the command's name.
bool Reader::command(const Command& c, const Pos afterName, Record& r) {
  Pos p = afterName;
  if (!program(c.program, p, r.operands)) return false;
  r.next = r.other = r.end = p;
  switch (c.binding.core) {
    case CoreCommand::None:
      r.kind = Kind::Command;
      r.command = &c;
      return true;
    case CoreCommand::Goto:
      r.kind = Kind::Goto;
      r.next = r.operands[0].label;
      return true;
    case CoreCommand::Gosub:  // comes back after itself and the blanks behind it
      r.kind = Kind::Gosub;
      r.next = r.operands[0].label;
      return true;
    case CoreCommand::Return: r.kind = Kind::Return; return true;
    case CoreCommand::FreeVar: r.kind = Kind::FreeVar; return true;
    case CoreCommand::FreeVarAll: r.kind = Kind::FreeVarAll; return true;
  }
  return true;
}

}  // namespace interp

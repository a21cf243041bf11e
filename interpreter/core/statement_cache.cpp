// Decoding: each reader walks the text the way the statement's own routine
// read it a moment ago, with lookups that create nothing. Every variable the
// statement names exists by now, so each lookup finds what the routine found;
// any step that does not succeed leaves the statement uncached.
#include "interpreter/core/statement_cache.h"

#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"

namespace interp {

void DecodedStatement::pinLiterals() {
  a.pin();
  b.pin();
  for (ArgSource& arg : args)
    for (NumberSource& n : arg.number) n.pin();
}

void DecodedList::pinLiterals() {
  for (DecodedRegion& r : regions)
    for (NumberSource* n : {&r.left, &r.top, &r.right, &r.bottom}) n->pin();
  for (DecodedKey& k : keys) k.code.pin();
}

void StatementCache::rememberList(EventList which, DecodedList list) {
  std::unique_ptr<DecodedList>& l = lists_[static_cast<size_t>(which)];
  l = std::make_unique<DecodedList>(std::move(list));
  l->pinLiterals();
}

void StatementCache::remember(Pos p, DecodedStatement d) {
  if (p >= slots_.size()) return;
  if (slots_[p]) *slots_[p] = std::move(d);  // in place: the loop may hold the old record's address
  else slots_[p] = std::make_unique<DecodedStatement>(std::move(d));
  slots_[p]->pinLiterals();
}

namespace {

using Kind = DecodedStatement::Kind;

class Decoder {
 public:
  explicit Decoder(Interpreter& in) : in_(in), s_(in.scanner), savedError_(in.error) {}
  ~Decoder() { in_.error = savedError_; }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool blanks(Pos& p) { return s_.skipBlanks(p); }
  bool expect(Pos& p, uint8_t c) { return s_.skipBlanks(p) && s_.expect(p, c); }

  // As Variables::numericOperand.
  bool number(Pos& p, NumberSource& n) {
    n = NumberSource{};
    if (isDigit(s_.at(p))) return s_.number(p, n.literal);
    uint16_t index;
    if (!numericVariable(p, index)) return false;
    n.at = &in_.vars.value(index);
    return true;
  }
  bool numericVariable(Pos& p, uint16_t& index) {
    const NameKey name = s_.nameKey(p);
    if (!in_.vars.findNumeric(s_, p, name, index)) return false;
    p += name.length;
    return true;
  }
  bool stringVariable(Pos& p, uint16_t& index) {
    const NameKey stem = s_.nameKey(p);
    if (!in_.vars.findString(s_, p, stem, index)) return false;
    namesStrings_ = true;
    p += stem.length + 1;
    return true;
  }
  // As readStringOperand.
  bool text(Pos& p, TextSource& t) {
    t = TextSource{};
    if (s_.at(p) != '"') return stringVariable(p, t.variable);
    Pos start;
    if (!s_.stringLiteral(p, start, t.length)) return false;
    t.literal = reinterpret_cast<const char*>(s_.buffer() + start);
    return true;
  }
  // As readPoint, before the conversion.
  bool point(Pos& p, NumberSource& x, NumberSource& y) {
    return number(p, x) && blanks(p) && s_.expect(p, ',') && blanks(p) && number(p, y);
  }

  // As runSyntaxProgram: on success p is after the arguments and the blanks
  // behind them.
  bool program(const SyntaxProgram& program, Pos& p, std::vector<ArgSource>& args) {
    for (const SyntaxOp* op = program.ops;; ++op) {
      if (!blanks(p)) return false;
      ArgSource a;
      a.op = op->op;
      switch (op->op) {
        case Op::Open:
          if (!s_.expect(p, '(')) return false;
          continue;
        case Op::Close:
          if (!s_.expect(p, ')')) return false;
          continue;
        case Op::Comma:
          if (!s_.expect(p, ',')) return false;
          continue;
        case Op::Num:
          if (!number(p, a.number[0])) return false;
          break;
        case Op::Point:
          if (!point(p, a.number[0], a.number[1])) return false;
          break;
        case Op::Color:
          for (int i = 0; i < 3; ++i)
            if ((i > 0 && !(blanks(p) && s_.expect(p, ',') && blanks(p))) || !number(p, a.number[i])) return false;
          break;
        case Op::Str:
          if (!text(p, a.text)) return false;
          break;
        case Op::NumVar:
          if (!numericVariable(p, a.constant)) return false;
          break;
        case Op::Label:
          if (!in_.labels.find(s_, p, a.constant)) return false;
          break;
        case Op::NumRel:
        case Op::StrRel: {
          Relation rel;
          if (!s_.relation(p, rel)) return false;
          a.constant = static_cast<uint16_t>(rel);
          break;
        }
        case Op::Keyword:
          if (!s_.keyword(p, op->keywords, a.constant)) return false;
          break;
        case Op::Preset:
          a.constant = op->preset;
          break;
        case Op::Call:
          return true;
        case Op::StrVar:
          if (!stringVariable(p, a.constant)) return false;
          break;
      }
      args.push_back(a);
    }
  }

  // As stmtSet (set_statement.cpp).
  bool set(Pos p, DecodedStatement& d) {
    if (!blanks(p)) return false;
    if (s_.at(s_.skipName(p)) == '$') {
      d.kind = Kind::SetText;
      if (!stringVariable(p, d.text) || !expect(p, '=') || !blanks(p) || !text(p, d.textA) || !blanks(p)) return false;
      if (s_.at(p) == '+') {
        d.concatenates = true;
        ++p;
        if (!blanks(p) || !text(p, d.textB)) return false;
      }
      d.next = p;
      return true;
    }
    d.kind = Kind::SetNumber;
    uint16_t target;
    if (!numericVariable(p, target)) return false;
    d.number = &in_.vars.value(target);
    if (!expect(p, '=') || !blanks(p) || !number(p, d.a) || !blanks(p)) return false;
    static constexpr struct {
      uint8_t op;
      Kind kind;
    } kOperators[] = {{'+', Kind::Add}, {'-', Kind::Subtract}, {'*', Kind::Multiply}, {'/', Kind::Divide}};
    bool operatorFound = false;
    for (const auto& o : kOperators)
      if (s_.at(p) == o.op) {
        d.kind = o.kind;
        operatorFound = true;
      }
    if (operatorFound) {
      ++p;
      if (!blanks(p) || !number(p, d.b)) return false;
    }
    d.next = p;
    return true;
  }

  // As stmtIf (if_statement.cpp): the numeric form, else the string form.
  bool ifStatement(const Pos afterIf, DecodedStatement& d) {
    Pos p = afterIf;
    uint16_t then;
    d.kind = Kind::IfNumber;
    if (!(blanks(p) && number(p, d.a) && blanks(p) && s_.relation(p, d.relation) && blanks(p) && number(p, d.b) &&
          blanks(p) && s_.keyword(p, kThen, then) && blanks(p))) {
      p = afterIf;
      std::vector<ArgSource> args;
      if (!program(kIfString, p, args)) return false;
      d.kind = Kind::IfText;
      d.textA = args[0].text;
      d.relation = static_cast<Relation>(args[1].constant);
      d.textB = args[2].text;
    }
    d.next = p;
    Pos q = afterIf;
    while (!isLineEnd(s_.at(q))) ++q;
    d.other = q;
    return true;
  }

  // A command's arguments; GOTO, GOSUB and RETURN become jumps.
  bool command(const Command& c, Pos start, Pos p, DecodedStatement& d) {
    std::vector<ArgSource> args;
    if (!program(c.program, p, args)) return false;
    d.next = p;
    d.other = start;
    const CoreCommand core = c.binding.core;
    if (core == CoreCommand::Goto || core == CoreCommand::Gosub) {
      d.kind = core == CoreCommand::Goto ? Kind::Goto : Kind::Gosub;
      d.other = p;  // GOSUB returns after itself and the blanks behind it
      d.next = in_.labels.position(args[0].constant);
      return true;
    }
    if (core == CoreCommand::Return) {
      d.kind = Kind::Return;
      return true;
    }
    d.kind = Kind::Command;
    d.command = &c;
    d.args = std::move(args);
    return true;
  }

  // As the inputs read an event list (events.cpp): "(", then entries
  // separated by ",", up to the first entry not followed by one.
  bool list(EventList which, Pos p, DecodedList& l) {
    if (!expect(p, '(') || !blanks(p)) return false;
    if (s_.at(p) == ')') return true;
    for (;;) {
      if (which == EventList::Mouse) {
        std::vector<ArgSource> args;
        if (!program(kMouseRegion, p, args)) return false;
        DecodedRegion r;
        r.left = args[0].number[0];
        r.top = args[0].number[1];
        r.right = args[1].number[0];
        r.bottom = args[1].number[1];
        r.label = args[2].constant;
        r.x = args[3].constant;
        r.y = args[4].constant;
        l.regions.push_back(r);
      } else {
        DecodedKey k;
        if (!key(p, k)) return false;
        l.keys.push_back(k);
      }
      if (!blanks(p)) return false;
      if (s_.at(p) != ',') return true;
      ++p;
    }
  }
  // As readKeyEntry: a text when one can be read there, else a number.
  bool key(Pos& p, DecodedKey& k) {
    if (!blanks(p)) return false;
    Pos q = p;
    if (s_.at(q) == '"' || s_.at(s_.skipName(q)) == '$') {
      if (!text(q, k.text)) return false;  // the reading would make the variable: not yet decodable
      k.isText = true;
      p = q;
    } else if (!number(p, k.code)) {
      return false;
    }
    return expect(p, ',') && blanks(p) && in_.labels.find(s_, p, k.label);
  }

  bool namesStrings() const { return namesStrings_; }

  // The record, or an uncached one when decoding did not succeed.
  DecodedStatement finish(bool decoded, DecodedStatement d) const {
    if (!decoded) return DecodedStatement{};
    d.namesStrings = namesStrings_;
    d.generation = in_.vars.stringGeneration();
    return d;
  }

 private:
  Interpreter& in_;
  Scanner& s_;
  const ErrorRecord savedError_;  // lookups that do not succeed record failures; they must not show
  bool namesStrings_ = false;
};

}  // namespace

DecodedStatement decodeLabel(Pos next) {
  DecodedStatement d;
  d.kind = Kind::Label;
  d.next = next;
  return d;
}

DecodedStatement decodeStatement(Interpreter& in, uint16_t statement, Pos afterName) {
  Decoder decoder(in);
  DecodedStatement d;
  bool decoded = false;
  switch (static_cast<Statement>(statement)) {
    case Statement::Set: decoded = decoder.set(afterName, d); break;
    case Statement::If: decoded = decoder.ifStatement(afterName, d); break;
    case Statement::WaitInput:
      d.kind = Kind::WaitInput;
      d.next = afterName;
      decoded = true;
      break;
    default: break;  // the event lists run the usual way
  }
  return decoder.finish(decoded, std::move(d));
}

DecodedList decodeList(Interpreter& in, EventList which, Pos at) {
  Decoder decoder(in);
  DecodedList l;
  l.at = at;
  l.usable = decoder.list(which, at, l);
  l.generation = in.vars.stringGeneration();
  l.namesStrings = decoder.namesStrings();
  return l;
}

DecodedStatement decodeCommand(Interpreter& in, uint16_t command, Pos start, Pos afterName) {
  Decoder decoder(in);
  DecodedStatement d;
  const bool decoded = decoder.command(interp::command(command), start, afterName, d);
  return decoder.finish(decoded, std::move(d));
}

}  // namespace interp

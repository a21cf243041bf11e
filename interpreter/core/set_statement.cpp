// SET: one assignment, with at most one operator.
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {
namespace {

bool isOperator(uint8_t c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

// The scan works on the local p and moves in.pos once the operands are read, so a syntax failure
// leaves in.pos after SET. The target pointer is taken first and stays good while operands are
// looked up, because numeric entries never move.
bool setNumeric(Interpreter& in, Pos p, NameKey name) {
  Scanner& s = in.scanner;
  Variables& vars = in.vars;
  const Pos errorAt = in.pos;  // arithmetic errors are reported after SET
  uint16_t* target = vars.numericValue(s, p, name);
  if (!target || !s.skipBlanks(p) || !s.expect(p, '=') || !s.skipBlanks(p)) return false;
  uint16_t a, b;
  if (!vars.numericOperand(s, p, a) || !s.skipBlanks(p)) return false;
  uint8_t op = s.at(p);
  if (!isOperator(op)) {
    in.pos = p;
    *target = a;
    return true;
  }
  ++p;
  if (!s.skipBlanks(p) || !vars.numericOperand(s, p, b)) return false;
  // The failures below are reported at errorAt although in.pos has moved on, and they leave the
  // target unwritten.
  in.pos = p;
  uint32_t r;
  switch (op) {
    case '+':
      // Added in 32 bits so that a carry shows: 65535 + 1 gives 65536 and is refused, not stored
      // as 0.
      r = static_cast<uint32_t>(a) + b;
      if (r > 0xFFFF) return s.fail(Msg::NumericOverflow, errorAt);
      break;
    case '-':
      if (b > a) return s.fail(Msg::NumericUnderflow, errorAt);
      r = a - b;
      break;
    case '*':
      // The cast keeps the product unsigned: 65535 * 65535 is 4294836225, which fits 32 bits but
      // not the int that both operands would promote to.
      r = static_cast<uint32_t>(a) * b;
      if (r > 0xFFFF) return s.fail(Msg::NumericOverflow, errorAt);
      break;
    default:
      if (b == 0) return s.fail(Msg::DivideByZero, errorAt);
      r = a / b;
      break;
  }
  *target = static_cast<uint16_t>(r);
  return true;
}

bool setString(Interpreter& in, Pos p, NameKey stem) {
  Scanner& s = in.scanner;
  uint16_t target;
  if (!in.vars.stringVariable(s, p, stem, target) || !s.skipBlanks(p) || !s.expect(p, '=') || !s.skipBlanks(p))
    return false;
  const char* a;
  uint16_t lengthA;
  if (!readStringOperand(in, p, a, lengthA) || !s.skipBlanks(p)) return false;
  // Kept before in.pos moves, so running out of string memory is reported at the position after
  // SET.
  const Pos statement = in.pos;
  if (s.at(p) != '+') {
    in.pos = p;
    if (!in.vars.store(target, a, lengthA)) return s.fail(Msg::NotEnoughStringMemory, statement);
    return true;
  }
  ++p;
  const char* b;
  uint16_t lengthB;
  if (!s.skipBlanks(p) || !readStringOperand(in, p, b, lengthB)) return false;
  in.pos = p;
  // Both operands are read before the old value goes, so A$ = A$ + B$ appends.
  if (!in.vars.store2(target, a, lengthA, b, lengthB)) return s.fail(Msg::NotEnoughStringMemory, statement);
  return true;
}

}  // namespace

bool stmtSet(Interpreter& in) {
  Pos p = in.pos;
  Scanner& s = in.scanner;
  if (!s.skipBlanks(p)) return false;
  // The target's name is read once, for the form and for the lookup.
  const NameKey name = s.nameKey(p);
  // The '$' directly behind the name picks the string form; p still stands at the name, which
  // either form reads past itself.
  if (s.at(p + name.length) == '$') return setString(in, p, name);
  return setNumeric(in, p, name);
}

}  // namespace interp

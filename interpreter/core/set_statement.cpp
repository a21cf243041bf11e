// SET: one assignment, with at most one operator.
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {
namespace {

bool isOperator(uint8_t c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

bool setNumeric(Interpreter& in, Pos p) {
  Scanner& s = in.scanner;
  const Pos errorAt = in.pos;  // arithmetic errors are reported after SET
  uint16_t target;
  if (!in.vars.numericVariable(s, p, target) || !s.skipBlanks(p) || !s.expect(p, '=') || !s.skipBlanks(p))
    return false;
  uint16_t a, b;
  if (!readNumericOperand(in, p, a) || !s.skipBlanks(p)) return false;
  uint8_t op = s.at(p);
  if (!isOperator(op)) {
    in.pos = p;
    in.vars.value(target) = a;
    return true;
  }
  ++p;
  if (!s.skipBlanks(p) || !readNumericOperand(in, p, b)) return false;
  in.pos = p;
  uint32_t r;
  switch (op) {
    case '+':
      r = static_cast<uint32_t>(a) + b;
      if (r > 0xFFFF) return s.fail(Msg::NumericOverflow, errorAt);
      break;
    case '-':
      if (b > a) return s.fail(Msg::NumericUnderflow, errorAt);
      r = a - b;
      break;
    case '*':
      r = static_cast<uint32_t>(a) * b;
      if (r > 0xFFFF) return s.fail(Msg::NumericOverflow, errorAt);
      break;
    default:
      if (b == 0) return s.fail(Msg::DivideByZero, errorAt);
      r = a / b;
      break;
  }
  in.vars.value(target) = static_cast<uint16_t>(r);
  return true;
}

bool setString(Interpreter& in, Pos p) {
  Scanner& s = in.scanner;
  uint16_t target;
  if (!in.vars.stringVariable(s, p, target) || !s.skipBlanks(p) || !s.expect(p, '=') || !s.skipBlanks(p))
    return false;
  const char* a;
  uint16_t lengthA;
  if (!readStringOperand(in, p, a, lengthA) || !s.skipBlanks(p)) return false;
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
  Pos name = p;
  if (s.stringVariableName(name)) return setString(in, p);
  return setNumeric(in, p);
}

}  // namespace interp

// IF a rel b THEN: the rest of the line runs only when the condition holds.
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {

namespace {

// NUM NUMREL NUM KEYWORD(THEN) CALL, step for step (the IF runs on every
// pass of a counting loop, so it does not go through the general engine).
bool numericForm(Interpreter& in, Pos& p, bool& holds) {
  Scanner& s = in.scanner;
  Variables& vars = in.vars;
  uint16_t a, b, then;
  Relation rel;
  if (!s.skipBlanks(p) || !vars.numericOperand(s, p, a) || !s.skipBlanks(p) || !s.relation(p, rel) ||
      !s.skipBlanks(p) || !vars.numericOperand(s, p, b) || !s.skipBlanks(p) || !s.keyword(p, kThen, then) ||
      !s.skipBlanks(p))
    return false;
  holds = compareNumbers(rel, a, b);
  return true;
}

}  // namespace

bool stmtIf(Interpreter& in) {
  Scanner& s = in.scanner;
  const Pos afterIf = in.pos;
  bool holds;
  Pos p = afterIf;
  if (!numericForm(in, p, holds)) {
    ArgBlock args;
    Pos q = afterIf;  // a variable of its own, so that p can stay in a register
    if (!runSyntaxProgram(in, kIfString, q, args)) return false;
    holds = compareTexts(static_cast<Relation>(args.num(1)), args[0].text, args[2].text);
    p = q;
  }
  if (holds) {
    in.pos = p;
    return true;
  }
  // False: on to the first line end after IF, bytes only (literals and
  // comments that go on to the next line are not followed).
  Pos q = afterIf;
  while (!isLineEnd(s.at(q))) ++q;
  in.pos = q;
  return true;
}

}  // namespace interp

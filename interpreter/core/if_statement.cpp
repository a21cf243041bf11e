// IF a rel b THEN: the rest of the line runs only when the condition holds.
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {

bool stmtIf(Interpreter& in) {
  Scanner& s = in.scanner;
  const Pos afterIf = in.pos;
  ArgBlock args;
  uint16_t none;
  bool holds;
  Pos p = afterIf;
  if (runSyntaxProgram(in, kIfNumeric, p, args, none)) {
    holds = compareNumbers(static_cast<Relation>(args.num(1)), args.num(0), args.num(2));
  } else {
    p = afterIf;
    if (!runSyntaxProgram(in, kIfString, p, args, none)) return false;
    holds = compareTexts(static_cast<Relation>(args.num(1)), args[0].text, args[2].text);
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

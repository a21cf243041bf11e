// GOTO, GOSUB and RETURN, and the dispatch of the statement table.
#include <iterator>

#include "interpreter/core/control_flow.h"
#include "interpreter/core/events.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {

Msg cmdGoto(Interpreter& in, ArgBlock& args) {
  in.jumpTo(args.num(0));
  return Msg::None;
}

Msg cmdGosub(Interpreter& in, ArgBlock& args) {
  if (in.returnStack.size() >= Interpreter::kMaxGosub) return Msg::TooManyGosubLevels;
  in.returnStack.push_back(in.pos);  // after the GOSUB and the blanks behind it
  in.jumpTo(args.num(0));
  return Msg::None;
}

Msg cmdReturn(Interpreter& in, ArgBlock&) {
  if (in.returnStack.empty()) return Msg::ReturnWithoutGosub;
  in.pos = in.returnStack.back();
  in.returnStack.pop_back();
  return Msg::None;
}

Msg cmdFreeVar(Interpreter& in, ArgBlock& args) {
  in.vars.freeString(args.num(0));
  return Msg::None;
}

Msg cmdFreeVarAll(Interpreter& in, ArgBlock&) {
  in.vars.freeAllStrings();
  return Msg::None;
}

// In the order of the statement table.
constexpr StatementRoutine kStatementRoutines[] = {
    stmtSet, stmtIf, stmtSetMouse, stmtSetMenu, stmtSetKeyboard, stmtButton, stmtWaitInput,
};
static_assert(std::size(kStatementRoutines) == static_cast<size_t>(Statement::WaitInput) + 1);

}  // namespace interp

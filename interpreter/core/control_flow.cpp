// GOTO, GOSUB and RETURN, FREEVAR and FREEVARALL, and the dispatch of the
// statement table.
#include <iterator>

#include "interpreter/core/events.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/statements.h"

namespace interp {

Msg Interpreter::coreGoto(const ArgBlock& args) {
  jumpTo(args.num(0));
  return Msg::None;
}

Msg Interpreter::coreGosub(const ArgBlock& args) {
  if (returnStack.size() >= kMaxGosub) return Msg::TooManyGosubLevels;
  returnStack.push_back(pos);  // after the GOSUB and the blanks behind it
  jumpTo(args.num(0));
  return Msg::None;
}

Msg Interpreter::coreReturn() {
  if (returnStack.empty()) return Msg::ReturnWithoutGosub;
  pos = returnStack.back();
  returnStack.pop_back();
  return Msg::None;
}

Msg Interpreter::coreFreeVar(const ArgBlock& args) {
  vars.freeString(args.num(0));
  return Msg::None;
}

Msg Interpreter::coreFreeVarAll() {
  vars.freeAllStrings();
  return Msg::None;
}

// In the order of the statement table.
constexpr StatementRoutine kStatementRoutines[] = {
    stmtSet, stmtIf, stmtSetMouse, stmtSetMenu, stmtSetKeyboard, stmtButton, stmtWaitInput,
};
static_assert(std::size(kStatementRoutines) == static_cast<size_t>(Statement::WaitInput) + 1);

}  // namespace interp

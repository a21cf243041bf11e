#pragma once
// The commands the core handles itself: GOTO, GOSUB and RETURN, FREEVAR and
// FREEVARALL (control_flow.cpp).
#include "interpreter/core/syntax.h"

namespace interp {

Msg cmdReturn(Interpreter& in, ArgBlock& args);
Msg cmdGosub(Interpreter& in, ArgBlock& args);
Msg cmdGoto(Interpreter& in, ArgBlock& args);
Msg cmdFreeVar(Interpreter& in, ArgBlock& args);
Msg cmdFreeVarAll(Interpreter& in, ArgBlock& args);

}  // namespace interp

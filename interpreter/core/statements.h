#pragma once
// The statements that parse their own arguments.
#include "interpreter/core/command_table.h"

namespace interp {

class Interpreter;

bool stmtSet(Interpreter& in);
bool stmtIf(Interpreter& in);

}  // namespace interp

#include "interpreter/commands/command_state.h"

#include "interpreter/core/interpreter.h"

namespace interp {

std::unique_ptr<CommandState> makeCommandState(Interpreter& in) { return std::make_unique<CommandState>(in.surface); }

}  // namespace interp

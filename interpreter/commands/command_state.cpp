/*
 * Creates, deletes and queries CommandState where its type is complete; the new state draws on the
 * interpreter's own surface.
 */
#include "interpreter/commands/command_state.h"

#include "interpreter/core/interpreter.h"

namespace interp {

CommandStatePtr makeCommandState(Interpreter& in) { return CommandStatePtr(new CommandState(in.surface)); }
void CommandStateDeleter::operator()(CommandState* state) const { delete state; }
gdi::Rect takeDirtyRect(CommandState& state) { return state.takeDirty(); }

}  // namespace interp

/*
 * Creates and deletes the command state, and hands on the dirty rectangle its device context has
 * gathered.
 */
#include "interpreter/commands/command_state.h"


namespace interp {

CommandStatePtr makeCommandState(gdi::Bitmap& surface) { return CommandStatePtr(new CommandState(surface)); }
void CommandStateDeleter::operator()(CommandState* state) const { delete state; }
gdi::Rect takeDirtyRect(CommandState& state) { return state.takeDirty(); }

}  // namespace interp

#pragma once
// What the core asks of the command library (interpreter/commands), which
// implements it: its state for the run, and the part of the surface its
// commands drew on. With the command table, all the core sees of it.
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/types.h"

namespace interp {

struct CommandState;  // drawing state, bitmap cache and the like

struct CommandStateDeleter {
  void operator()(CommandState* state) const;
};
using CommandStatePtr = std::unique_ptr<CommandState, CommandStateDeleter>;

// The library draws on `surface`, the picture of record.
CommandStatePtr makeCommandState(gdi::Bitmap& surface);
// The rectangle drawn on since the last call, for the window to show.
gdi::Rect takeDirtyRect(CommandState& state);

}  // namespace interp

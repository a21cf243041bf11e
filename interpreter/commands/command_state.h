#pragma once
// State of the command library that lives for the whole run: the drawing
// state and its device context on the surface, the bitmap cache, and what
// the window must be told to show again.
#include <memory>

#include "gdi/types.h"

namespace interp {

class Interpreter;

struct CommandState {
  gdi::Rect dirty;  // surface area changed since the window was last told

  void markDirty(const gdi::Rect& r);
  gdi::Rect takeDirty();
};

std::unique_ptr<CommandState> makeCommandState(Interpreter& in);

}  // namespace interp

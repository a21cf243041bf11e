#include "interpreter/commands/command_state.h"

#include <algorithm>

namespace interp {

void CommandState::markDirty(const gdi::Rect& r) {
  if (r.empty()) return;
  if (dirty.empty()) dirty = r;
  else dirty = {std::min(dirty.left, r.left), std::min(dirty.top, r.top), std::max(dirty.right, r.right),
                std::max(dirty.bottom, r.bottom)};
}

gdi::Rect CommandState::takeDirty() {
  gdi::Rect r = dirty;
  dirty = {};
  return r;
}

std::unique_ptr<CommandState> makeCommandState(Interpreter&) { return std::make_unique<CommandState>(); }

}  // namespace interp

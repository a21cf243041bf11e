// (being built: each handler still refuses to run)
#include "interpreter/commands/handlers.h"

namespace interp {

Msg cmdDrawBitmap(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawSizedBitmap(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawText(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawNumber(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }

}  // namespace interp

// (being built: each handler still refuses to run)
#include "interpreter/commands/handlers.h"

namespace interp {

Msg cmdUsePen(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdUseBrush(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdUseFont(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdUseBackground(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdUseCoordinates(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawLine(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawShape(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawFlood(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDrawBackground(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }

}  // namespace interp

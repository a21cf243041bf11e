// (being built: each handler still refuses to run)
#include "interpreter/commands/handlers.h"

namespace interp {

Msg cmdFileExist(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileDelete(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirChange(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirMake(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirRemove(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDiskChange(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileCopy(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileMove(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileGetDate(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileGetTime(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirGet(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirGetWindows(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdDirGetSystem(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }

}  // namespace interp

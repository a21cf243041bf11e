// (being built: each handler still refuses to run)
#include "interpreter/commands/handlers.h"

namespace interp {

Msg cmdSetWindow(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdSetWaitMode(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdRun(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdBeep(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdUseCaption(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinSetActive(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinLocate(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinTitle(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinExist(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinShow(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinGetActive(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdExitWindows(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdClipboardGet(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdClipboardPut(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdClipboardAppend(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdGetScreenCaps(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdChangeMenuItem(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdGetMenuStatus(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinVersion(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }

}  // namespace interp

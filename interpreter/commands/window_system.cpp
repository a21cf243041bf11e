// Window, clipboard, menu-state and system commands: the script's own
// window, other programs' windows by caption, the clipboard, the menu bar's
// states, screen capabilities, programs started.
#include "interpreter/commands/handlers.h"
#include "interpreter/core/interpreter.h"

namespace interp {

Msg cmdSetWindow(Interpreter& in, ArgBlock& args) {
  in.platform.showMainWindow(args.num(0));
  return Msg::None;
}
Msg cmdSetWaitMode(Interpreter& in, ArgBlock& args) {
  in.events.waitMode = static_cast<uint8_t>(args.num(0));
  return Msg::None;
}
Msg cmdRun(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdBeep(Interpreter& in, ArgBlock&) {
  in.platform.beep();
  return Msg::None;
}
Msg cmdUseCaption(Interpreter& in, ArgBlock& args) {
  in.platform.setTitle(std::string(args[0].text, args[0].length));
  return Msg::None;
}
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
Msg cmdGetScreenCaps(Interpreter& in, ArgBlock& args) {
  // As GetDeviceCaps answers in 16 bits: NUMCOLORS -1 (more than 256 colours) reads 65535.
  in.vars.value(args[1].value) = static_cast<uint16_t>(in.caps.value(args.num(0)));
  return Msg::None;
}
Msg cmdChangeMenuItem(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdGetMenuStatus(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdWinVersion(Interpreter& in, ArgBlock& args) {
  in.vars.value(args[0].value) = 3;  // the version the scripts were written for: 3.10
  in.vars.value(args[1].value) = 10;
  return Msg::None;
}

}  // namespace interp

// The dialog commands: MESSAGEBOX, TEXTBOX, LISTBOX and FILEGET. Each opens
// a modal box owned by the main window and returns the answer in variables.
#include "interpreter/commands/handlers.h"
#include "interpreter/core/interpreter.h"

namespace interp {

Msg cmdMessageBox(Interpreter& in, ArgBlock& args) {
  const uint16_t buttons = args.num(0), defaultButton = args.num(1), icon = args.num(2);
  uint32_t style = buttons | icon;
  if (defaultButton == 2) style |= platform::MB_DEFBUTTON2;
  else if (defaultButton == 3) style |= platform::MB_DEFBUTTON3;
  int answer = in.platform.messageBox(std::string(args[3].text, args[3].length),
                                      std::string(args[4].text, args[4].length), style, true);
  if (answer == 0) return Msg::NotEnoughMemory;
  uint16_t result = 1;  // OK, Yes
  if (answer == platform::IDNO) result = 2;
  else if (answer == platform::IDCANCEL) result = buttons == platform::MB_OKCANCEL ? 2 : 3;
  in.vars.value(args[5].value) = result;
  return Msg::None;
}
Msg cmdTextBox(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdListBox(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }
Msg cmdFileGet(Interpreter&, ArgBlock&) { return Msg::SyntaxError; }

}  // namespace interp

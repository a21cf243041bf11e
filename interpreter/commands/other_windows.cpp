// Other programs' top-level windows, found by caption each time (no window
// is remembered between commands), and the active window's caption. Our
// own window is one of them.
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/outside_text.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {


// The window a command acts on; the result variable says whether there was one.
std::optional<platform::WindowId> findFor(Interpreter& in, const Arg& caption, const Arg& result) {
  std::optional<platform::WindowId> w = in.platform.findWindow(text(caption));
  in.vars.value(result.value) = w ? 1 : 0;
  return w;
}

// MoveWindow took 16-bit ints: a corner past 32767 is a negative position,
// and the second corner left of or above the first a negative size.
int asInt16(int v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

}  // namespace

Msg cmdWinSetActive(Interpreter& in, ArgBlock& args) {
  if (auto w = findFor(in, args[0], args[1])) in.platform.activateWindow(*w);
  return Msg::None;
}

Msg cmdWinLocate(Interpreter& in, ArgBlock& args) {
  const Arg &from = args[1], &to = args[2];
  if (auto w = findFor(in, args[0], args[3]))
    in.platform.moveWindow(*w, asInt16(from.value), asInt16(from.y), asInt16(to.value - from.value),
                           asInt16(to.y - from.y));
  return Msg::None;
}

Msg cmdWinTitle(Interpreter& in, ArgBlock& args) {
  if (auto w = in.platform.findWindow(text(args[0]))) in.platform.setWindowTitle(*w, text(args[1]));
  return Msg::None;
}

Msg cmdWinExist(Interpreter& in, ArgBlock& args) {
  if (args[0].length == 0) {
    in.vars.value(args[1].value) = 0;  // not even looked for
    return Msg::None;
  }
  findFor(in, args[0], args[1]);
  return Msg::None;
}

Msg cmdWinShow(Interpreter& in, ArgBlock& args) {
  if (auto w = findFor(in, args[0], args[2])) in.platform.showWindow(*w, args.num(1));
  return Msg::None;
}

Msg cmdWinGetActive(Interpreter& in, ArgBlock& args) {
  const std::string caption = in.platform.activeWindowCaption();
  const std::string_view value = upToFirstZero(caption);
  return in.vars.store(args[0].value, value.data(), value.size()) ? Msg::None : Msg::NotEnoughStringMemory;
}

}  // namespace interp

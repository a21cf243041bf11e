// The script's own window and the system: show state, wait mode, caption,
// beep, screen capabilities, version, programs started, the end of the
// session.
#include <cstdio>

#include "base/settings.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/program_finder.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {

constexpr int kFirstSuccess = 32;  // WinExec: values below are failures

}  // namespace

Msg cmdSetWindow(Interpreter& in, ArgBlock& args) {
  in.platform.showMainWindow(args.num(0));
  return Msg::None;
}
Msg cmdSetWaitMode(Interpreter& in, ArgBlock& args) {
  in.events.waitMode = static_cast<uint8_t>(args.num(0));
  return Msg::None;
}
Msg cmdRun(Interpreter& in, ArgBlock& args) {
  const std::string commandLine = text(args[0]);
  std::optional<ProgramCall> call = findProgram(commandLine, ProgramSearch::current(base::processSettings()));
  // Nothing found is still asked of the platform, which reports it.
  const int value = call ? in.platform.startProgram(commandLine, call->program, call->args)
                         : in.platform.startProgram(commandLine, std::string(), {});
  return value < kFirstSuccess ? Msg::CannotRunProgram : Msg::None;
}
Msg cmdBeep(Interpreter& in, ArgBlock&) {
  in.platform.beep();
  return Msg::None;
}
Msg cmdUseCaption(Interpreter& in, ArgBlock& args) {
  in.platform.setTitle(text(args[0]));
  return Msg::None;
}
Msg cmdExitWindows(Interpreter& in, ArgBlock&) {
  // Whether or not a session manager took the request, this program is done:
  // Windows did not return from a successful ExitWindows either.
  if (!in.platform.exitWindows())
    std::fputs("tavix: EXITWINDOWS: no session manager could be asked to end the session "
               "(tavix.ini [Session] Logout= names the command); the script ends\n",
               stderr);
  in.endProgram(EndReason::ExitWindows);
  return Msg::None;
}
Msg cmdGetScreenCaps(Interpreter& in, ArgBlock& args) {
  // As GetDeviceCaps answers in 16 bits: NUMCOLORS -1 (more than 256 colours) reads 65535.
  in.vars.value(args[1].value) = static_cast<uint16_t>(in.caps.value(args.num(0)));
  return Msg::None;
}
Msg cmdWinVersion(Interpreter& in, ArgBlock& args) {
  in.vars.value(args[0].value) = 3;  // the version the scripts were written for: 3.10
  in.vars.value(args[1].value) = 10;
  return Msg::None;
}

}  // namespace interp

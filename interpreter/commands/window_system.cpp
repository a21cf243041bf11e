// The script's own window and the system: show state, wait mode, caption,
// beep, screen capabilities, version, programs started, the end of the
// session.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "base/program_name.h"
#include "base/settings.h"
#include "interpreter/commands/command_state.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/program_finder.h"

namespace interp {
namespace {

constexpr int kFirstSuccess = 32;  // WinExec: values below are failures

// A script asks, anywhere in its text, that the windows of the programs it
// starts keep the captions it knew them by (platform.h): a launcher that
// keeps editors in front and closes them. Others see captions as they are.
constexpr std::string_view kFollowStartedWindows = "{$FOLLOW STARTED WINDOWS}";

bool asksToFollowStartedWindows(std::string_view script) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return std::search(script.begin(), script.end(), kFollowStartedWindows.begin(), kFollowStartedWindows.end(),
                     [&](char a, char b) { return upper(a) == b; }) != script.end();
}

}  // namespace

Msg cmdSetWindow(CommandContext& c, Choice show) {
  c.platform().showMainWindow(show.value);
  return Msg::None;
}
Msg cmdSetWaitMode(CommandContext& c, Choice mode) {
  c.setWaitMode(mode.value);
  return Msg::None;
}
Msg cmdRun(CommandContext& c, Text commandLine) {
  const std::string line = commandLine.str();
  if (!c.library().followChecked) {
    c.library().followChecked = true;
    if (asksToFollowStartedWindows(c.script())) c.platform().followStartedWindows();
  }
  const ProgramSearch search = ProgramSearch::current(base::processSettings());
  std::optional<ProgramCall> call = findProgram(line, search);
  // A Windows program the script names (Notepad, Paintbrush ...) with nothing
  // of its kind installed: the user is told how to get one and the script
  // goes on, as it would have on Windows, where the program was always there.
  if (!call)
    if (std::optional<std::string> notice = missingProgramNotice(line, search)) {
      c.platform().messageBox(*notice, "Cannot run program", platform::MB_OK | platform::MB_ICONEXCLAMATION, true);
      return Msg::None;
    }
  // Nothing found is still asked of the platform, which reports it.
  const int value = call ? c.platform().startProgram(line, call->program, call->args)
                         : c.platform().startProgram(line, std::string(), {});
  return value < kFirstSuccess ? Msg::CannotRunProgram : Msg::None;
}
Msg cmdBeep(CommandContext& c) {
  c.platform().beep();
  return Msg::None;
}
Msg cmdUseCaption(CommandContext& c, Text caption) {
  c.platform().setTitle(caption.str());
  return Msg::None;
}
Msg cmdExitWindows(CommandContext& c) {
  // Whether or not a session manager took the request, this program is done:
  // Windows did not return from a successful ExitWindows either.
  if (!c.platform().exitWindows())
    std::fprintf(stderr,
                 "%s: EXITWINDOWS: no session manager could be asked to end the session "
                 "(tavix.ini [Session] Logout= names the command); the script ends\n",
                 base::programName());
  c.endProgram(EndReason::ExitWindows);
  return Msg::None;
}
Msg cmdGetScreenCaps(CommandContext& c, Choice index, uint16_t& value) {
  // As GetDeviceCaps answers in 16 bits: NUMCOLORS -1 (more than 256 colours) reads 65535.
  value = static_cast<uint16_t>(c.screen().value(index.value));
  return Msg::None;
}
Msg cmdWinVersion(CommandContext&, uint16_t& major, uint16_t& minor) {
  major = 3;  // the version the scripts were written for: 3.10
  minor = 10;
  return Msg::None;
}

}  // namespace interp

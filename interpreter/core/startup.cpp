// Start-up: the drawing surface, the script, the labels, the main window,
// the timer, the first run of statements.
#include <cstdio>
#include <string_view>

#include "base/cp1252.h"
#include "base/regular_file.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/script_source.h"
#include "platform/run_observer.h"
#include "packaging/appended_script.h"
#include "packaging/icon_pixels.h"
#include "packaging/runtime_block.h"

namespace interp {
namespace {

// Both readers get this limit and takeScript tests it again; a script of exactly this length still
// passes.
constexpr uint32_t kMaxScript = packaging::kMaxScriptLength;  // what TVX_make refuses beyond
constexpr size_t kTitleSuffixMax = 129;

}  // namespace

// With no default label, a compiler can warn about a reason that lacks its text; the empty string
// is left for a value outside the list.
const char* endReasonText(EndReason r) {
  switch (r) {
    case EndReason::EndOfText: return "end of script";
    case EndReason::EndStatement: return "END";
    case EndReason::ScriptError: return "script error";
    case EndReason::Break: return "Ctrl+Break";
    case EndReason::Closed: return "window closed";
    case EndReason::StartupFailed: return "start-up failed";
    case EndReason::Budget: return "statement budget used up";
    case EndReason::ExitWindows: return "EXITWINDOWS";
    case EndReason::TimeUp: return "time limit";
    case EndReason::TranscriptFull: return "transcript limit";
  }
  return "";
}

Interpreter::Interpreter(platform::Platform& p)
    : platform_(p), observer_(p.runObserver()), commands_(makeCommandState(surface_)) {}

Interpreter::~Interpreter() = default;

std::string Interpreter::captionPrefix() const { return "Tavix - " + titleSuffix_; }

void Interpreter::plainMessage(const std::string& text) {
  platform_.messageBox(text, captionPrefix(), platform::MB_OK | platform::MB_ICONHAND, windowCreated_);
  reportOnStandardError(text);
}

void Interpreter::reportOnStandardError(const std::string& text) const {
  std::fprintf(stderr, "%s: %s\n", programName_.c_str(), base::cp1252ToUtf8(text).c_str());
}

// No end reason counts as a failure: start returns false without setting one when the surface or
// the window cannot be made. Failed observer output gives 1 even after a normal END.
int Interpreter::exitStatus() const {
  if (observer_ && observer_->outputFailed()) return 1;
  return !endReason_ || *endReason_ == EndReason::ScriptError || *endReason_ == EndReason::StartupFailed ||
                 *endReason_ == EndReason::TimeUp || *endReason_ == EndReason::TranscriptFull
             ? 1
             : 0;
}

// No is the default button, so a stray Enter lets the script go on.
bool Interpreter::confirmBreak() {
  int answer = platform_.messageBox(kBreakQuestion, captionPrefix(),
                                   platform::MB_YESNO | platform::MB_DEFBUTTON2 | platform::MB_ICONEXCLAMATION, true);
  return answer == platform::IDYES;
}

// Text handed over in the options wins over both readers and leaves titleSuffix_ and scriptName_
// as they were. On false, start gives up before the label pass and the window.
bool Interpreter::loadScript(const StartOptions& options) {
  if (options.scriptText) return takeScript(*options.scriptText);
  const ScriptText script = runtimeImage_ ? readAppendedScript(options.ownExecutable, kMaxScript)
                                          : readScriptFile(platform_, options.commandLine, kMaxScript);
  // The window and its boxes are titled with the file the dialog chose.
  if (!runtimeImage_ && script.status != ScriptText::Status::Cancelled) {
    titleSuffix_ = script.name.substr(0, kTitleSuffixMax);
    scriptName_ = script.name;
  }
  switch (script.status) {
    case ScriptText::Status::Read: break;
    case ScriptText::Status::TooLarge: plainMessage(messageText(Msg::ScriptTooLarge)); return false;
    case ScriptText::Status::CannotRead: plainMessage(messageText(Msg::CannotReadScript)); return false;
    case ScriptText::Status::Cancelled:  // the program ends without a box
      if (!script.name.empty())
        reportOnStandardError("cannot open the script \"" + script.name +
                              "\": " + base::regularFileErrorText(script.openFailure));
      else  // else a run without a display would end in silence
        reportOnStandardError("no script: none was named and the file dialog asking for one was cancelled");
      return false;
  }
  return takeScript(script.text);
}

bool Interpreter::takeScript(std::string_view text) {
  if (text.size() > kMaxScript) {
    plainMessage(messageText(Msg::ScriptTooLarge));
    return false;
  }
  script_.assign(text);
  return true;
}

bool Interpreter::createWindow() {
  platform::MainWindowParams params;
  params.title = runtimeImage_ ? "Tavix Runtime" : captionPrefix();
  // Only the upper 16 bits are supplied: a word of 0x00CF would become 0x00CF0000.
  params.style = static_cast<uint32_t>(packaging::windowStyleHighWord()) << 16;
  params.appName = packaging::moduleName();
  uint8_t icon[packaging::kIconImageSize];
  packaging::iconImage(icon);
  params.icon = packaging::iconToArgb(icon);
  if (!platform_.createMainWindow(params, &surface_, this)) return false;
  // endProgram destroys the window only once this is set.
  windowCreated_ = true;
  installDefaultMenu();
  return true;
}

// The order matters: the window is created on surface_, and the labels must be known before a
// statement can jump forward to one. True means the program lives on after its first run of
// statements; false, that start-up failed or that run already ended it.
bool Interpreter::start(const StartOptions& options) {
  runtimeImage_ = options.runtimeImage;
  // Without a slash, npos + 1 wraps to 0 and the whole text is the name; "/usr/bin/tavix" gives
  // "tavix". A path that is empty or ends in a slash leaves programName_ alone.
  if (const size_t slash = options.ownExecutable.find_last_of('/'); slash + 1 < options.ownExecutable.size())
    programName_ = options.ownExecutable.substr(slash + 1);
  if (!runtimeImage_) titleSuffix_ = options.commandLine.substr(0, kTitleSuffixMax);
  caps_ = platform_.screenCaps();
  surface_ = gdi::Bitmap(caps_.horzRes, caps_.vertRes, gdi::rgb(255, 255, 255));
  if (surface_.empty()) {
    plainMessage(messageText(Msg::NotEnoughMemory));
    return false;
  }
  if (!loadScript(options)) {
    endReason_ = EndReason::StartupFailed;
    if (observer_) observer_->note("end reason=\"" + std::string(endReasonText(EndReason::StartupFailed)) + "\"");
    return false;
  }
  // The trace is given the script before the label pass goes over it. tracing_ is separate from
  // trace_ because runTraced can switch tracing off halfway through a run.
  if ((trace_ = options.trace)) {
    tracing_ = true;
    trace_->started(script_, runtimeImage_ ? base::utf8ToCp1252(programName_) : scriptName_);
  }
  {
    Failure failed;
    Scanner s(script_, failed);
    if (!labels_.collect(s)) {
      showError(failed, true);
      return false;
    }
  }
  if (!createWindow()) return false;
  platform_.startTimer(1);
  platform_.showMainWindow(platform::SW_SHOWNORMAL);
  // One slot for each script position. If that memory cannot be had, the cache stays off and each
  // statement is read from the text every time.
  if (options.statementCache) {
    cache_.prepare(script_.size());
    script_.watch(&cache_);  // from now on a changed text makes every record stale
  }
  // runGosub refuses to go deeper than kMaxGosub, so no push has to reallocate.
  returnStack_.reserve(kMaxGosub);
  pos_ = 0;
  runStatements();
  return !ended_;
}

// The first reason wins. ended_ is set before the window is destroyed, so a call that comes back
// in from there returns at once; destroying_ keeps a window already on its way out from being
// destroyed twice.
void Interpreter::endProgram(EndReason reason) {
  if (ended_) return;
  ended_ = true;
  endReason_ = reason;
  if (observer_) observer_->note("end reason=\"" + std::string(endReasonText(reason)) + "\"");
  if (windowCreated_ && !destroying_) platform_.destroyMainWindow();
}

// Asks only for the area drawn on to be repainted, and for nothing when that area is empty.
void Interpreter::present() {
  gdi::Rect r = takeDirtyRect(*commands_);
  if (!r.empty()) platform_.invalidate(r.left, r.top, r.right, r.bottom);
}

}  // namespace interp

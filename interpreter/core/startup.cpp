// Start-up: the drawing surface, the script, the labels, the main window,
// the timer, the first run of statements.
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

constexpr uint32_t kMaxScript = packaging::kMaxScriptLength;  // what TVX_make refuses beyond
constexpr size_t kTitleSuffixMax = 129;

}  // namespace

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
    : platform(p), observer(p.runObserver()), scanner(nullptr, 0, error), commands(makeCommandState(*this)) {}

Interpreter::~Interpreter() = default;

std::string Interpreter::captionPrefix() const { return "Tavix - " + titleSuffix; }

void Interpreter::plainMessage(const std::string& text) {
  platform.messageBox(text, captionPrefix(), platform::MB_OK | platform::MB_ICONHAND, windowCreated_);
  reportOnStandardError(text);
}

void Interpreter::reportOnStandardError(const std::string& text) const {
  std::fprintf(stderr, "%s: %s\n", programName_.c_str(), base::cp1252ToUtf8(text).c_str());
}

int Interpreter::exitStatus() const {
  if (observer && observer->outputFailed()) return 1;
  return !endReason_ || *endReason_ == EndReason::ScriptError || *endReason_ == EndReason::StartupFailed ||
                 *endReason_ == EndReason::TimeUp || *endReason_ == EndReason::TranscriptFull
             ? 1
             : 0;
}

bool Interpreter::confirmBreak() {
  int answer = platform.messageBox(kBreakQuestion, captionPrefix(),
                                   platform::MB_YESNO | platform::MB_DEFBUTTON2 | platform::MB_ICONEXCLAMATION, true);
  return answer == platform::IDYES;
}

bool Interpreter::loadScript(const StartOptions& options) {
  if (options.scriptText) return takeScript(options.scriptText->data(), options.scriptText->size());
  const ScriptText script = runtimeImage ? readAppendedScript(options.ownExecutable, kMaxScript)
                                         : readScriptFile(platform, options.commandLine, kMaxScript);
  // The window and its boxes are titled with the file the dialog chose.
  if (!runtimeImage && script.status != ScriptText::Status::Cancelled)
    titleSuffix = script.name.substr(0, kTitleSuffixMax);
  switch (script.status) {
    case ScriptText::Status::Read: break;
    case ScriptText::Status::TooLarge: plainMessage(messageText(Msg::ScriptTooLarge)); return false;
    case ScriptText::Status::CannotRead: plainMessage(messageText(Msg::CannotReadScript)); return false;
    case ScriptText::Status::Cancelled:  // the program ends without a box
      if (!script.name.empty())
        reportOnStandardError("cannot open the script \"" + script.name + "\": " + base::regularFileErrorText(script.openFailure));
      return false;
  }
  return takeScript(script.text.data(), script.text.size());
}

void Interpreter::prepareBuffer(uint32_t length) {
  // CR, the script, 26, and a guard byte no scan ever reaches.
  buffer.assign(static_cast<size_t>(length) + 3, 0);
  buffer[0] = kCR;
  buffer[length + 1] = kEOT;
  scanner.attach(buffer.data(), length + 2);
}

bool Interpreter::takeScript(const char* text, size_t length) {
  if (length > kMaxScript) {
    plainMessage(messageText(Msg::ScriptTooLarge));
    return false;
  }
  prepareBuffer(static_cast<uint32_t>(length));
  std::memcpy(buffer.data() + 1, text, length);
  return true;
}

bool Interpreter::createWindow() {
  platform::MainWindowParams params;
  params.title = runtimeImage ? "Tavix Runtime" : captionPrefix();
  params.style = static_cast<uint32_t>(packaging::windowStyleHighWord()) << 16;
  params.appName = packaging::moduleName();
  uint8_t icon[packaging::kIconImageSize];
  packaging::iconImage(icon);
  params.icon = packaging::iconToArgb(icon);
  if (!platform.createMainWindow(params, &surface, this)) return false;
  windowCreated_ = true;
  installDefaultMenu(*this);
  return true;
}

bool Interpreter::start(const StartOptions& options) {
  runtimeImage = options.runtimeImage;
  if (const size_t slash = options.ownExecutable.find_last_of('/'); slash + 1 < options.ownExecutable.size())
    programName_ = options.ownExecutable.substr(slash + 1);
  if (!runtimeImage) titleSuffix = options.commandLine.substr(0, kTitleSuffixMax);
  caps = platform.screenCaps();
  surface = gdi::Bitmap(caps.horzRes, caps.vertRes, gdi::rgb(255, 255, 255));
  if (surface.empty()) {
    plainMessage(messageText(Msg::NotEnoughMemory));
    return false;
  }
  if (!loadScript(options)) {
    endReason_ = EndReason::StartupFailed;
    if (observer) observer->note("end reason=\"" + std::string(endReasonText(EndReason::StartupFailed)) + "\"");
    return false;
  }
  if (!labels.collect(scanner)) {
    showError();
    return false;
  }
  if (!createWindow()) return false;
  platform.startTimer(1);
  platform.showMainWindow(platform::SW_SHOWNORMAL);
  const char* cache = std::getenv("TAVIX_STATEMENT_CACHE");
  cacheOn_ = options.statementCache && !(cache && std::strcmp(cache, "0") == 0);
  if (cacheOn_) cache_.prepare(buffer.size(), scanner.changes());
  returnStack.reserve(kMaxGosub);
  pos = 0;
  runStatements();
  return !ended_;
}

void Interpreter::endProgram(EndReason reason) {
  if (ended_) return;
  ended_ = true;
  endReason_ = reason;
  if (observer) observer->note("end reason=\"" + std::string(endReasonText(reason)) + "\"");
  if (windowCreated_ && !destroying_) platform.destroyMainWindow();
}

void Interpreter::present() {
  gdi::Rect r = takeDirtyRect(*commands);
  if (!r.empty()) platform.invalidate(r.left, r.top, r.right, r.bottom);
}

}  // namespace interp

/*
 * Runs a program without a display: events and dialog answers come from an input script, and what
 * would be shown becomes transcript lines. createMainWindow() keeps the window procedure and
 * surface; run() then takes events one by one, and deliver() turns them into calls on the
 * procedure, which may call back into this class. Dialogs take their answers from a queue per
 * kind. Time is a virtual clock moved by waits, timers and breakPressed(), unless real time is
 * asked for. destroyMainWindow() sets destroyed_, which ends the loops.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "base/document_path.h"
#include "base/program_name.h"
#include "base/regular_file.h"
#include "base/settings.h"
#include "dosfs/dosfs.h"
#include "gdi/bitmap.h"
#include "platform/clipboard/clipboard_file.h"

namespace platform::headless {
namespace {

// The summary points a script's author at the headless document; a made
// program's user did not write its script and has no kit to read about, so
// its summary names none.
std::string documentFor(std::string_view program) {
  return program == "tavix" ? base::documentPath("headless.md") : std::string();
}

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// A setting in whole units below a bound; none (and said) when it is no such number.
std::optional<uint64_t> envNumber(const char* name, const char* unit, uint64_t below) {
  // env() gives an empty string for an unset variable too, so unset and empty both mean no
  // setting, without a message.
  const std::string text = env(name);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // The whole text must be digits, so 10s is refused; errno catches overflow. strtoull accepts a
  // minus sign and wraps the value round, hence the check of the first character.
  if (*end == '\0' && errno == 0 && text.front() != '-' && value < below) return value;
  std::fprintf(stderr, "%s: %s=%s is no number of %s\n", base::programName(), name, text.c_str(), unit);
  return std::nullopt;
}

std::string hex4(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%04X", v);
  return b;
}

std::string hex8(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "0x%08X", v);
  return b;
}

constexpr size_t kClipboardShown = 200;
constexpr size_t kMaxInputBytes = 16u << 20;  // an input script is lines of events

// steady_clock counts from an arbitrary start and is not moved by changes of the wall clock, so
// use differences, not the value itself.
uint64_t realNow() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// For the bound of a run, asked after every few statements: a clock of a
// few milliseconds' grain, read without the cost of the exact one.
uint64_t coarseNow() {
  timespec t{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) != 0) return realNow();
  return static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec) / 1'000'000u;
}

// The buttons a message box of this style offers, by answer name and ID.
struct BoxButton {
  const char* name;
  int id;
};
// The order matters: messageBox() uses the default button's number from the style as an index into
// this list. An unknown type gets a lone OK, so the list is not empty.
std::vector<BoxButton> boxButtons(uint32_t style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{"ok", IDOK}, {"cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{"abort", IDABORT}, {"retry", IDRETRY}, {"ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{"yes", IDYES}, {"no", IDNO}, {"cancel", IDCANCEL}};
    case MB_YESNO: return {{"yes", IDYES}, {"no", IDNO}};
    case MB_RETRYCANCEL: return {{"retry", IDRETRY}, {"cancel", IDCANCEL}};
    default: return {{"ok", IDOK}};
  }
}

// Drops the & that marks a shortcut letter and turns a doubled one into a single &: "&File"
// becomes "File", and "Save && E&xit" becomes "Save & Exit". A lone & at the end is dropped.
std::string withoutMnemonic(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}

// A script may name an item as the program wrote it, ampersands included, or as a user would read
// it.
bool sameItemText(const std::string& menuText, const std::string& wanted) {
  return menuText == wanted || withoutMnemonic(menuText) == wanted;
}

// Searches depth first, so the first match in menu order wins, grayed or not. A popup's own text
// is not matched, just the commands inside it. The pointer leads into the given menu and dies with
// it.
const MenuItem* findCommand(const MenuBar& items, const std::string& text) {
  for (const MenuItem& m : items) {
    if (m.kind == MenuItem::Kind::Command && sameItemText(m.text, text)) return &m;
    if (m.kind == MenuItem::Kind::Popup)
      if (const MenuItem* f = findCommand(m.items, text)) return f;
  }
  return nullptr;
}

void describeMenu(Transcript& t, const MenuBar& items, const std::string& indent) {
  for (const MenuItem& m : items) {
    switch (m.kind) {
      case MenuItem::Kind::Separator: t.line(indent + "separator"); break;
      case MenuItem::Kind::Popup:
        t.line(indent + "popup text=" + quote(m.text) + (m.rightJustified ? " right" : "") +
               " grayed=" + (m.grayed ? "1" : "0"));
        describeMenu(t, m.items, indent + "  ");
        break;
      case MenuItem::Kind::Command:
        t.line(indent + "item id=" + std::to_string(m.id) + " text=" + quote(m.text) +
               " checked=" + (m.checked ? "1" : "0") + " grayed=" + (m.grayed ? "1" : "0"));
        break;
    }
  }
}

}  // namespace

Options Options::fromEnvironment(const base::HeadlessScreen& screen) {
  Options o;
  o.inputPath = env("TAVIX_INPUT");
  o.transcriptPath = env("TAVIX_TRANSCRIPT");
  o.snapshotPath = env("TAVIX_SNAPSHOT");
  o.snapshotWindow = env("TAVIX_SNAPSHOT_WINDOW") == "1";
  o.realTime = env("TAVIX_REALTIME") == "1";
  o.runPrograms = env("TAVIX_RUN") == "1";
  // With a transcript file asked for, the run ends without a summary; the constructor hands this
  // flag on to transcript_ as well.
  o.summaryAtEnd = o.transcriptPath.empty();
  // The bound of 1,000,000,000 leaves ample room for the product in milliseconds. Without a usable
  // number the member's own default stays; 0 turns the time limit off in boundPassed().
  if (const std::optional<uint64_t> seconds = envNumber("TAVIX_HEADLESS_LIMIT", "seconds", 1'000'000'000ULL))
    o.limitMs = *seconds * 1000;
  if (const std::optional<uint64_t> bytes = envNumber("TAVIX_TRANSCRIPT_LIMIT", "bytes", uint64_t{1} << 62))
    o.transcriptLimit = *bytes;
  o.caps.horzRes = screen.width;
  o.caps.vertRes = screen.height;
  o.caps.horzSize = screen.widthMm;
  o.caps.vertSize = screen.heightMm;
  o.caps.bitsPixel = screen.bitsPixel;
  // As GetDeviceCaps reports it: 4 bits give 16 colours and 8 bits give 256, while deeper screens
  // say -1.
  o.caps.numColors = o.caps.bitsPixel > 8 ? -1 : (1 << o.caps.bitsPixel);
  return o;
}

// Members are initialized in the order the class declares them: options_ must come before
// transcript_, which reads it, and transcript_ before desktop_. The parameter has been moved from,
// so the body reads options_ instead.
HeadlessPlatform::HeadlessPlatform(Options options)
    : options_(std::move(options)),
      // A run whose end says no summary (a test, a benchmark, a fuzzer)
      // keeps none: each line would cost as much as the statement behind it.
      transcript_(options_.transcriptPath, options_.transcriptLimit, options_.summaryAtEnd),
      desktop_(transcript_) {
  std::string text = options_.inputText;
  if (!options_.inputPath.empty()) {
    // /dev/null is how users and CI say "no input"; it cannot block.
    std::optional<std::string> read = base::readRegularFile(options_.inputPath, kMaxInputBytes, base::NullDevice::Empty);
    if (!read) {
      // The constructor goes on to finish with no events; ready() passes this message to the
      // caller, which must ask before using the platform.
      inputError_ = "cannot read the input script " + options_.inputPath + ": " + base::regularFileErrorText(errno);
      return;
    }
    text = std::move(*read);
  }
  // A script that does not parse is dropped whole, so events taken in before the bad spot cannot
  // run.
  if (!parseInputScript(text, input_, inputError_)) input_ = InputScript{};
  if (options_.realTime) clock_ = realNow();
}

HeadlessPlatform::~HeadlessPlatform() {
  const RunSummary* summary = transcript_.summary();
  if (options_.summaryAtEnd && summary && !summary->empty())
    std::fputs(summary->text(base::programName(), documentFor(base::programName())).c_str(), stderr);
}

bool HeadlessPlatform::ready(std::string& error) const {
  error = inputError_;
  return inputError_.empty();
}

// Cut to 32 bits, so the count starts again at 0 after 2^32 ms, about 49.7 days. In virtual time
// it stands still between two reads unless something moves clock_.
uint32_t HeadlessPlatform::tickCount() const {
  return static_cast<uint32_t>(options_.realTime ? realNow() : clock_);
}

// Both pointers are kept without ownership and must stay valid while the window is in use. surface
// may be null, which means no snapshots; proc may not, since run() and deliver() call it
// unchecked.
bool HeadlessPlatform::createMainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* proc) {
  proc_ = proc;
  surface_ = surface;
  windowExists_ = true;
  // These windows come before the main one, so they are already on the desktop when it is added.
  for (const std::string& caption : input_.openAtStart) desktop_.appear(caption);
  desktop_.addMainWindow(params.title, params.x, params.y, params.width, params.height);
  transcript_.line("window created title=" + quote(params.title) + " style=" + hex8(params.style) +
                   " x=" + std::to_string(params.x) + " y=" + std::to_string(params.y) +
                   " width=" + std::to_string(params.width) + " height=" + std::to_string(params.height) +
                   " app=" + quote(params.appName));
  return true;
}

void HeadlessPlatform::setTitle(const std::string& title) {
  desktop_.setMainTitle(title);
  transcript_.line("window title=" + quote(title));
}

void HeadlessPlatform::showMainWindow(int showCommand) {
  // Taken before setState(), which may change the active window; focusChanged() needs the state
  // from before to see that focus was gained.
  bool had = desktop_.mainIsActive();
  std::string state = desktop_.setState(SimulatedDesktop::kMainWindow, showCommand);
  transcript_.line("window show command=" + std::to_string(showCommand) + " state=" + state);
  if (!windowExists_) return;
  focusChanged(had);
}

// Can be reached from a Close event, from breakPressed() and from the end of the input. The flag
// is set before anything else, so a second call, even one made from onDestroy(), returns at once.
void HeadlessPlatform::destroyMainWindow() {
  if (!windowExists_ || destroyed_) return;
  destroyed_ = true;
  // The snapshot comes first because it draws buttons_ and asks desktop_ for the frame, and both
  // are emptied of this window just below.
  if (!options_.snapshotPath.empty() && surface_) writeSnapshot(options_.snapshotPath);
  for (auto& b : buttons_) transcript_.closingLine("button destroyed id=" + std::to_string(b.first));
  buttons_.clear();
  desktop_.removeMainWindow();
  transcript_.closingLine("window destroyed");
  // Told last, when buttons and window are already gone from the records.
  if (proc_) proc_->onDestroy();
}

// Draws the surface with the buttons on top and, if asked for, the window frame and menu around
// it. Callers check that surface_ is not null.
void HeadlessPlatform::writeSnapshot(const std::string& path) {
  std::vector<ButtonPicture> buttons;
  for (const auto& b : buttons_) buttons.push_back(b.second);
  gdi::Bitmap picture = clientPicture(*surface_, buttons);
  if (options_.snapshotWindow) {
    int width = 0, height = 0;
    std::string caption, state;
    desktop_.frame(SimulatedDesktop::kMainWindow, caption, width, height, state);
    // A maximized window is drawn at the size of the screen, not at the size the desktop reported
    // for it.
    if (state == "maximized") width = options_.caps.horzRes, height = options_.caps.vertRes;
    picture = windowPicture(picture, caption, menu_, width, height);
  }
  std::string error;
  if (gdi::writePng(picture, path, &error)) return transcript_.closingLine("snapshot file=" + quoteHost(path));
  transcript_.closingLine("snapshot file=" + quoteHost(path) + " failed: " + error);
  std::fprintf(stderr, "%s: cannot write the snapshot %s: %s\n", base::programName(), path.c_str(), error.c_str());
  // A failed write does not stop the run: it is told in the transcript and on standard error, and
  // remembered here.
  snapshotFailed_ = true;
}

// Each call counts as one millisecond. True comes back for a Break event at the front of the
// queue; waits that have run out are passed over within the same call.
bool HeadlessPlatform::breakPressed() {
  // A run of statements that never waits: virtual time passes with it, and
  // the input script's waits and Ctrl+Break take effect in order.
  ++clock_;
  while (!input_.events.empty()) {
    const InputEvent& e = input_.events.front();
    if (e.kind == InputEvent::Kind::Wait) {
      // The target is set once, when the wait is first seen. A wait of 50 seen at clock 11 gets
      // target 61, so fifty calls later, at 61, it is popped and the next event is looked at.
      if (!waitStarted_) {
        waitStarted_ = true;
        waitTarget_ = clock_ + static_cast<uint64_t>(e.a);
      }
      if (clock_ < waitTarget_) return false;
      waitStarted_ = false;
      input_.events.pop_front();
      continue;
    }
    if (e.kind == InputEvent::Kind::Break) {
      transcript_.line("input break (while running)");
      // e refers to the front element, so it must not be read after this.
      input_.events.pop_front();
      return true;
    }
    if (e.kind == InputEvent::Kind::Close) {
      // The system menu's Close is heard by a script that never waits, too.
      input_.events.pop_front();
      transcript_.line("input close (while running)");
      destroyMainWindow();
    }
    // Keys, clicks and other events stay queued for run() to deliver, and hold back what follows
    // them, even a Break. A Close also ends here: the program hears of it through onDestroy(), not
    // through the result.
    return false;
  }
  return false;
}

// The transcript's bound is looked at first and holds even when no time limit is set.
RunBound HeadlessPlatform::boundPassed() {
  if (transcript_.full()) return RunBound::Transcript;
  if (options_.limitMs == 0) return RunBound::None;
  // Host time even when clock_ is virtual, since virtual time says nothing about how long the run
  // has really taken.
  const uint64_t now = coarseNow();
  // Once the script is loaded, events are taken from the queue but not added, so a changed size
  // means that one was taken.
  if (input_.events.size() != eventsLeft_) {  // the input moved on: the bound starts again
    eventsLeft_ = input_.events.size();
    inputTakenAt_ = now;
    return RunBound::None;
  }
  if (now - inputTakenAt_ < options_.limitMs) return RunBound::None;
  transcript_.closingLine("time limit: " + std::to_string(options_.limitMs / 1000) +
                          " s passed without input being taken; ending the run");
  return RunBound::Time;
}

// Moves time to target, serving the timers on the way. From clock 100 to target 200 with a timer
// due at 150, the clock stops at 150 for onTimer(); if that sets a new timer for 180 it is served
// too, and then the clock goes to 200.
void HeadlessPlatform::advanceTo(uint64_t target) {
  while (!destroyed_ && timerDue_ && *timerDue_ <= static_cast<uint32_t>(target)) {
    uint32_t due = *timerDue_;
    if (options_.realTime) {
      uint64_t now = realNow();
      if (due > now) std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
    } else if (due > clock_) {
      // Moved before onTimer(), so tickCount() read inside it gives the due time. A timer already
      // overdue does not turn the clock back.
      clock_ = due;
    }
    proc_->onTimer();
    // Without this, a due time that onTimer() left unchanged would fire again and again and the
    // loop would not end.
    if (timerDue_ && *timerDue_ == due) timerDue_.reset();  // nothing more to come of it
  }
  // onTimer() may have destroyed the window; the rest of the wait is then dropped.
  if (destroyed_) return;
  if (options_.realTime) {
    uint64_t now = realNow();
    if (target > now) std::this_thread::sleep_for(std::chrono::milliseconds(target - now));
  } else if (target > clock_) {
    clock_ = target;
  }
}

// Acts just on the step from not active to active; staying active or losing focus brings no tick.
// The caller must note hadFocus before the change.
void HeadlessPlatform::focusChanged(bool hadFocus) {
  // Ticks keep coming while a focus-bound wait waits; the first one after the
  // focus comes back may end it.
  if (!hadFocus && desktop_.mainIsActive() && !destroyed_ && proc_) proc_->onTimer();
}

// While events remain, timers are served inside Wait events, apart from the tick on regained
// focus. Once the events are used up, time jumps from timer to timer, and the window closes when
// none is pending.
int HeadlessPlatform::run() {
  while (windowExists_ && !destroyed_) {
    if (const RunBound bound = boundPassed(); bound != RunBound::None) {
      // The loop ends without destroying the window here; what else happens is left to the
      // procedure.
      proc_->onBoundPassed(bound);
      break;
    }
    if (input_.events.empty()) {
      if (timerDue_) {
        advanceTo(*timerDue_);
        continue;
      }
      transcript_.line("input used up: closing the window");
      destroyMainWindow();
      break;
    }
    // Taken off the queue before delivery, because the procedure may call breakPressed(), which
    // looks at the front and pops events itself.
    InputEvent e = std::move(input_.events.front());
    input_.events.pop_front();
    // A wait that breakPressed() had begun is served again in full by deliver(). Left set, the
    // flag would make the next wait use the old target.
    waitStarted_ = false;
    deliver(e);
  }
  return 0;
}

// Turns one event into a call on the procedure or a change of the desktop. Focus is noted first
// and compared after the event, so a command that brings the window back to the front also gets
// its tick.
void HeadlessPlatform::deliver(const InputEvent& e) {
  using K = InputEvent::Kind;
  bool hadFocus = desktop_.mainIsActive();
  switch (e.kind) {
    case K::Wait:
      advanceTo((options_.realTime ? realNow() : clock_) + static_cast<uint64_t>(e.a));
      break;
    case K::Break:
      transcript_.line("input key vk=3");
      // Ctrl+Break reaches the program as the key VK_CANCEL, whose code is the 3 in the transcript
      // line.
      proc_->onKeyDown(VK_CANCEL);
      break;
    case K::Close:
      transcript_.line("input close");
      destroyMainWindow();
      break;
    case K::Click:
      transcript_.line("input click x=" + std::to_string(e.a) + " y=" + std::to_string(e.b));
      proc_->onLButtonDown(static_cast<int>(e.a), static_cast<int>(e.b));
      break;
    case K::Key:
      // F10, Alt and keys held with Alt are system keys: the menu bar's, never the script's.
      if (e.b || e.a == VK_F10 || e.a == VK_MENU) {
        transcript_.line("input key vk=" + std::to_string(e.a) + (e.b ? " with alt" : "") + " (a system key)");
        break;
      }
      transcript_.line("input key vk=" + std::to_string(e.a));
      proc_->onKeyDown(static_cast<unsigned>(e.a));
      break;
    case K::Char:
      transcript_.line("input char " + quote(std::string(1, static_cast<char>(e.a))));
      // Through unsigned char, so byte 0xE9 arrives as 233 and not as a negative number.
      proc_->onChar(static_cast<unsigned char>(e.a));
      break;
    case K::Command:
      transcript_.line("input command id=" + std::to_string(e.a));
      proc_->onCommand(static_cast<unsigned>(e.a));
      break;
    case K::Button: {
      for (auto& [id, button] : buttons_)
        if (sameItemText(button.text, e.text)) {
          transcript_.line("input button " + quote(e.text) + " id=" + std::to_string(id));
          proc_->onCommand(id);
          // Must leave the loop at once: onCommand() may create or destroy buttons, which can
          // invalidate the iteration and the id reference. The end of the function is skipped, so
          // focus is compared here.
          return focusChanged(hadFocus);
        }
      transcript_.line("input button " + quote(e.text) + ": no such button");
      break;
    }
    case K::Menu: {
      const MenuItem* m = findCommand(menu_, e.text);
      if (!m) transcript_.line("input menu " + quote(e.text) + ": no such item");
      else if (m->grayed) transcript_.line("input menu " + quote(e.text) + ": grayed");
      else {
        transcript_.line("input menu " + quote(e.text) + " id=" + std::to_string(m->id));
        // The command may call setMenuBar() and replace menu_, which m points into, so m is not
        // used after this.
        proc_->onCommand(m->id);
      }
      break;
    }
    case K::FocusOut:
      transcript_.line("input focus out");
      // Just the desktop's state changes here; a tick due on regaining focus comes from
      // focusChanged() below.
      desktop_.setMainActive(false);
      break;
    case K::FocusIn:
      transcript_.line("input focus in");
      desktop_.setMainActive(true);
      break;
    case K::Snapshot:
      if (surface_) writeSnapshot(e.text);
      break;
    case K::WindowAppears: desktop_.appear(e.text); break;
    case K::WindowGoes: desktop_.go(e.text); break;
    case K::WindowActivate: desktop_.activateByScript(e.text); break;
  }
  focusChanged(hadFocus);
}

bool HeadlessPlatform::createButton(unsigned id, const std::string& text, int x, int y, int width, int height) {
  // An id already in use gets the new button in place of the old one, without a line for the one
  // replaced.
  buttons_[id] = ButtonPicture{text, x, y, width, height};
  transcript_.line("button created id=" + std::to_string(id) + " text=" + quote(text) + " x=" + std::to_string(x) +
                   " y=" + std::to_string(y) + " width=" + std::to_string(width) +
                   " height=" + std::to_string(height));
  return true;
}

void HeadlessPlatform::destroyButton(unsigned id) {
  if (buttons_.erase(id)) transcript_.line("button destroyed id=" + std::to_string(id));
}

// Keeps a copy for Menu events and window snapshots. The new bar replaces the old one whole and is
// described in full each time.
bool HeadlessPlatform::setMenuBar(const MenuBar& bar) {
  menu_ = bar;
  transcript_.line("menubar");
  describeMenu(transcript_, bar, "  ");
  return true;
}

// No result means that the script has no answer left for this kind, and the dialog falls back on
// its default. An Answer without a value is something else: the dialogs that allow it treat it as
// cancel.
std::optional<Answer> HeadlessPlatform::takeAnswer(AnswerKind kind) {
  auto& q = input_.queue(kind);
  if (q.empty()) return std::nullopt;
  Answer a = q.front();
  q.pop_front();
  return a;
}

int HeadlessPlatform::messageBox(const std::string& text, const std::string& caption, uint32_t style, bool) {
  auto buttons = boxButtons(style);
  // The style counts the default button from 0 in its third hex digit: MB_DEFBUTTON2, 0x100, gives
  // 1, which is "no" in an MB_YESNO box. A number past the last button falls back on the first.
  size_t def = ((style & MB_DEFMASK) >> 8);
  if (def >= buttons.size()) def = 0;
  const BoxButton* chosen = &buttons[def];
  std::string how = " (default)";
  if (auto a = takeAnswer(AnswerKind::MessageBox)) {
    how = "";
    chosen = nullptr;
    for (const BoxButton& b : buttons)
      if (*a->value == b.name) chosen = &b;
    // An answer that names no button of this box is used up all the same; the default stands in
    // and the transcript says why.
    if (!chosen) {
      chosen = &buttons[def];
      how = " (default; the box has no " + *a->value + " button)";
    }
  }
  transcript_.line("messagebox caption=" + quote(caption) + " text=" + quote(text) + " style=" + hex4(style) +
                   " answer=" + chosen->name + how);
  return chosen->id;
}

void HeadlessPlatform::aboutBox(const std::string& caption, const std::string& productLine,
                                const std::string& versionLine, const std::vector<std::string>&) {
  transcript_.line("about caption=" + quote(caption) + " text=" + quote(productLine) + " version=" +
                   quote(versionLine));
}

std::optional<std::string> HeadlessPlatform::textBox(const std::string& caption, const std::string& prompt,
                                                     const std::string& initial) {
  // Without an answer the box takes its default button, OK, with the text it started with.
  auto a = takeAnswer(AnswerKind::TextBox);
  // Two layers of optional: no queued answer gives the initial text, while a queued answer without
  // a value is a cancel and returns nothing.
  std::optional<std::string> result = a ? a->value : std::optional<std::string>(initial);
  transcript_.line("textbox caption=" + quote(caption) + " prompt=" + quote(prompt) + " initial=" + quote(initial) +
                   " answer=" + (result ? quote(*result) : std::string("cancel")) + (a ? "" : " (default)"));
  return result;
}

// Unlike textBox(), a missing answer cancels. An answer must equal an item's text exactly, and the
// first of equal items is taken.
std::optional<size_t> HeadlessPlatform::listBox(const std::string& caption, const std::vector<std::string>& items) {
  std::string shown;
  for (size_t i = 0; i < items.size(); ++i) shown += (i ? " " : "") + quote(items[i]);
  auto a = takeAnswer(AnswerKind::ListBox);
  std::optional<size_t> index;
  std::string how = a ? "" : " (default)";
  if (a && a->value) {
    for (size_t i = 0; i < items.size() && !index; ++i)
      if (items[i] == *a->value) index = i;
    if (!index) how = " (no such item; cancelled)";
  }
  transcript_.line("listbox caption=" + quote(caption) + " items=[" + shown + "] answer=" +
                   (index ? quote(items[*index]) : std::string("cancel")) + how);
  return index;
}

std::optional<std::string> HeadlessPlatform::openFile(const OpenFileRequest& r) {
  std::string filters;
  for (size_t i = 0; i < r.filters.size(); ++i)
    filters += (i ? " " : "") + quote(r.filters[i].first) + "=" + quote(r.filters[i].second);
  // Without a queued answer the dialog is cancelled; the initial file is written to the transcript
  // but not chosen.
  auto a = takeAnswer(AnswerKind::FileGet);
  std::optional<std::string> host;
  if (a && a->value) {
    // The user may type either form; the host path it names, byte for byte.
    host = dosfs::fs().givenToHost(*a->value).value_or(*a->value);
  }
  transcript_.line("fileget title=" + quote(r.title) + " file=" + quote(r.initialFile) +
                   " dir=" + quoteHost(r.initialDir) + " filters=[" + filters +
                   "] answer=" + (host ? quoteHost(*host) : std::string("cancel")) + (a ? "" : " (default)"));
  return host;
}

std::optional<std::string> HeadlessPlatform::clipboardText() {
  // The clipboard file, shared with the kit's other programs run without a display.
  std::optional<std::string> text = clipboard::readFile();
  // find() gives npos, the largest size_t, when there is no zero byte, so min() then keeps the
  // full size. A text of "ab", a zero and "cd" is cut to 2 bytes.
  if (text) text->resize(std::min(text->size(), text->find('\0')));  // CF_TEXT ends at its first zero
  return text;
}

// The lock is held from the read to the write, so another program that takes it cannot change the
// text in between. A change that returns no text leaves the clipboard as it is and gives false.
bool HeadlessPlatform::changeClipboardText(const ClipboardChange& change) {
  clipboard::ClipboardLock lock;
  const std::optional<std::string> changed = change(clipboardText());
  return changed && setClipboardText(*changed);
}

bool HeadlessPlatform::setClipboardText(const std::string& text) {
  const bool written = clipboard::writeFile(text);
  // A long text is shown by its beginning and its size, so the line stays readable.
  std::string shown = text.size() <= kClipboardShown ? quote(text)
                                                     : quote(text.substr(0, kClipboardShown)) + "... (" +
                                                           std::to_string(text.size()) + " bytes)";
  // The line is written on failure too, then with the file's path, so the transcript shows the
  // attempt.
  transcript_.line("clipboard put " + shown + (written ? "" : " failed: " + quoteHost(clipboard::clipboardFilePath())));
  return written;
}

// The values follow WinExec: above 31 means started, and 2 means file not found. The program
// branches on them as it would with a display.
int HeadlessPlatform::startProgram(const std::string& commandLine, const std::string& hostProgram,
                                   const std::vector<std::string>& args) {
  std::string line = "run command=" + quote(commandLine);
  if (hostProgram.empty()) {
    transcript_.line(line + " value=2 (not found)");
    return 2;
  }
  line += " program=" + quoteHost(hostProgram) + " args=[";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? " " : "") + quoteHost(args[i]);
  line += "]";
  if (!options_.runPrograms) {
    transcript_.line(line + " value=33 (not started)");
    // Programs are not started unless TAVIX_RUN is 1; 33 lets the caller go on as if this one had
    // been.
    return 33;
  }
  const int value = programs_.start(hostProgram, args);
  transcript_.line(line + " value=" + std::to_string(value));
  return value;
}

// Just recorded and reported as done: neither the host session nor this run is ended here.
bool HeadlessPlatform::exitWindows() {
  transcript_.line("exitwindows");
  return true;
}

}  // namespace platform::headless

/*
 * Prints the desktop's top-level windows as a table and, when following, one block of changes for
 * each later look. windowSpy reads the options before it touches a display, then hands them to one
 * of two loops: one polls a real platform until a signal comes, the other plays an input script's
 * window lines on a simulated desktop. Both keep the last window list and active caption, compare
 * them with fresh ones, and make the fresh ones the next baseline.
 */
#include "interpreter/authoring/window_spy.h"

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "base/regular_file.h"
#include "base/settings.h"
#include "interpreter/authoring/window_list.h"
#include "platform/display_decision.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/input_script.h"
#include "platform/headless/simulated_desktop.h"
#include "platform/headless/transcript.h"

namespace authoring {
namespace {

// The parser in windowSpy and the defaults in SpyOptions are written separately, so a changed
// option, default or exit status has to be changed here as well.
constexpr const char* kUsage =
    "usage: tavix [--headless] --windows [--follow] [--interval MS]\n"
    "The desktop's top-level windows as WINEXIST, WINGETACTIVE and WINLOCATE see\n"
    "them: each title as a script writes it, \"*\" for the active one, the frame's\n"
    "corners x1,y1,x2,y2 as WINLOCATE takes them (in PIXEL and METRIC\n"
    "coordinates), and the program that owns it.\n"
    "  --follow       go on and show each change as it happens (Ctrl+C ends)\n"
    "  --interval MS  how often --follow looks (default 250)\n"
    "Without a display, or with --headless, the simulated desktop: the windows\n"
    "TAVIX_INPUT's input script opens, and with --follow how its lines change\n"
    "them, at their virtual times. Exit status 0; 2 for a command line it cannot\n"
    "take or an input script it cannot read.\n";

constexpr size_t kMaxInputBytes = 16u << 20;  // as a headless run reads it

// Set from the signal handler and read by the polling loop. The handler does nothing but store the
// flag; all printing stays in the loop.
std::atomic<bool> stopped{false};
void onStop(int) { stopped = true; }

std::string clockTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

// The desktop's windows through the display side's own code, the code the
// window commands run.
int spyOnDisplay(platform::Platform& p, const SpyOptions& o) {
  // Read once: the first table and every later change convert to METRIC with these same values.
  const platform::ScreenCaps caps = p.screenCaps();
  std::vector<platform::TopLevelWindow> seen = p.topLevelWindows();
  std::string active = p.activeWindowCaption();
  std::fputs(windowTable(seen, active, caps).c_str(), stdout);
  // Standard output into a pipe or file is buffered in blocks, so without a flush a reader would
  // see nothing until much later.
  std::fflush(stdout);
  if (!o.follow) return 0;
  // The handlers go in only when following; a single listing keeps the default action of both
  // signals. Once they are in, Ctrl+C ends the loop and the run still returns 0.
  struct sigaction stop{};
  stop.sa_handler = onStop;
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);
  while (!stopped) {
    // The flag is tested only at the top of the loop, so after a signal one last look is still
    // taken and printed. A window that opens and closes within one interval is in neither list and
    // is not shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(o.intervalMs));
    std::vector<platform::TopLevelWindow> now = p.topLevelWindows();
    std::string nowActive = p.activeWindowCaption();
    std::fputs(windowChanges(seen, now, active, nowActive, caps, clockTime()).c_str(), stdout);
    std::fflush(stdout);
    // The new look becomes the baseline, so a change is told once and not again on each pass.
    seen = std::move(now);
    active = std::move(nowActive);
  }
  return 0;
}

// The simulated desktop as the input script makes it: the windows open at
// the start, then each line that changes it, at its virtual time.
int spyOnSimulatedDesktop(const SpyOptions& o) {
  const base::Settings& settings = base::processSettings();
  const platform::headless::Options headless = platform::headless::Options::fromEnvironment(settings.headless);
  platform::headless::InputScript input;
  std::string where = " (no input script: TAVIX_INPUT is not set)";
  if (!headless.inputPath.empty()) {
    std::optional<std::string> text = base::readRegularFile(headless.inputPath, kMaxInputBytes);
    std::string error;
    // errno is taken right after the failed read, before another call can overwrite it. A parse
    // failure brings its own text in error and only empties the optional, so both failures share
    // the message below.
    if (!text) error = base::regularFileErrorText(errno);
    else if (!platform::headless::parseInputScript(*text, input, error)) text.reset();
    if (!text) {
      std::fprintf(stderr, "tavix --windows: cannot read the input script %s: %s\n", headless.inputPath.c_str(),
                   error.c_str());
      return 2;
    }
    where = " of the input script " + headless.inputPath;
  }
  platform::headless::Transcript nowhere("");
  platform::headless::SimulatedDesktop desktop(nowhere);
  // Opened before the first look, so these windows stand in the table and are not reported as
  // arrivals.
  for (const std::string& caption : input.openAtStart) desktop.appear(caption);
  std::printf("The simulated desktop%s, before a script's own window opens on top:\n", where.c_str());
  std::vector<platform::TopLevelWindow> seen = desktop.topLevels();
  std::string active = desktop.activeCaption();
  std::fputs(windowTable(seen, active, headless.caps).c_str(), stdout);
  if (!o.follow) return 0;
  using K = platform::headless::InputEvent::Kind;
  // Virtual time in milliseconds: nothing sleeps, and the whole script plays at once. Waits of 200
  // and 300 followed by a window line give "at 500 ms".
  uint64_t clock = 0;
  for (const platform::headless::InputEvent& e : input.events) {
    switch (e.kind) {
      // Inside the switch, continue goes on with the for loop, so a wait only moves the clock and
      // skips the comparison; break leads to it.
      case K::Wait: clock += static_cast<uint64_t>(e.a); continue;
      case K::WindowAppears: desktop.appear(e.text); break;
      case K::WindowGoes: desktop.go(e.text); break;
      case K::WindowActivate: desktop.activateByScript(e.text); break;
      default: continue;  // the script's own window's input
    }
    std::vector<platform::TopLevelWindow> now = desktop.topLevels();
    std::string nowActive = desktop.activeCaption();
    const std::string when = "at " + std::to_string(clock) + " ms (line " + std::to_string(e.line) + ")";
    std::fputs(windowChanges(seen, now, active, nowActive, headless.caps, when).c_str(), stdout);
    seen = std::move(now);
    active = std::move(nowActive);
  }
  return 0;
}

}  // namespace

// Options are taken in order and the first one that settles the run wins: --help after a bad
// option is never reached. The simulated desktop is used when asked for, when TAVIX_PLATFORM says
// headless, when no display is named, or when the created platform turns out to be headless.
int windowSpy(const std::vector<std::string>& args, bool headless, int& argc, char** argv) {
  SpyOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--follow") {
      o.follow = true;
      continue;
    }
    std::string value;
    // The prefix "--interval=" is 11 characters long; the other form takes the next argument and
    // steps i past it.
    if (a.rfind("--interval=", 0) == 0) value = a.substr(11);
    else if (a == "--interval" && i + 1 < args.size()) value = args[++i];
    else {
      std::fprintf(stderr, "tavix --windows: unknown option %s\n(tavix --windows --help tells what it takes)\n",
                   a.c_str());
      return 2;
    }
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so an old value would
    // refuse a good number. The test of *end refuses trailing text: "250ms" stops at the "m".
    errno = 0;
    const unsigned long ms = std::strtoul(value.c_str(), &end, 10);
    if (value.empty() || *end || errno || ms < 10 || ms > 60000) {
      std::fprintf(stderr, "tavix --windows: --interval takes milliseconds, 10 to 60000\n");
      return 2;
    }
    o.intervalMs = static_cast<unsigned>(ms);
  }
  const char* platformName = std::getenv("TAVIX_PLATFORM");
  if (headless || (platformName && std::strcmp(platformName, "headless") == 0) ||
      platform::namedDisplay() == platform::DisplayKind::None)
    return spyOnSimulatedDesktop(o);
  std::unique_ptr<platform::Platform> p = platform::createPlatform(false, argc, argv);
  if (!p) return 2;
  if (std::strcmp(p->name(), "headless") == 0) {
    // Released first, so that this platform is gone before the simulated desktop is built.
    p.reset();
    return spyOnSimulatedDesktop(o);
  }
  return spyOnDisplay(*p, o);
}

}  // namespace authoring

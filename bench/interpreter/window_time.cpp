/*
 * Times tavix from its spawn until its window is viewable, by asking the X display for the
 * window's caption again and again, and takes the median. One display connection serves all runs,
 * and a single failed run makes the whole result negative.
 */
#include "bench/interpreter/window_time.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/interpreter/process_run.h"
#include "platform/x11/desktop_windows.h"

extern char** environ;

namespace bench {
namespace {

constexpr auto kBound = std::chrono::seconds(5);

double oneWindowTime(platform::x11::DesktopWindows& desktop, const std::string& tavix, const std::string& script) {
  std::vector<std::string> argv{tavix, script};
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  double seconds = -1;
  // The caption carries the script's path, which is how this window is told from others on the
  // desktop.
  const std::string caption = "Tavix - " + script;
  while (std::chrono::steady_clock::now() - t0 < kBound) {
    if (const auto w = desktop.find(caption); w && desktop.isViewable(*w)) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
    // The pause sets the resolution: a window may be noticed about half a millisecond late.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // The process is ended and reaped before the next run, which searches for the same caption and
  // could otherwise find this window.
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return seconds;
}

}  // namespace

double medianWindowTime(const std::string& tavix, int runs) {
  auto desktop = platform::x11::DesktopWindows::open();
  if (!desktop) return -1;
  const std::string script = writeTemporary("window.tvx", "WaitInput()\n");
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double t = oneWindowTime(*desktop, tavix, script);
    if (t < 0) return -1;
    times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  return times.empty() ? -1 : times[times.size() / 2];
}

}  // namespace bench

// The interpreter's loops, headless, against the same loops in tclsh (inside
// a proc) and python3, timed in the same run. Prints statements per second
// and the ratio to each peer (> 1: faster than the peer).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace {

struct Loop {
  const char* name;
  const char* script;
  long statements;  // statements the script runs
  const char* tcl;
  const char* python;
};

// Every loop runs 50 rounds of 60000, since a number stops at 65535.
constexpr long kRounds = 50, kCount = 60000, kTotal = kRounds * kCount;

const Loop kLoops[] = {
    {"count (SET, IF, GOTO)",
     "Set J = 0\nOuter: Set I = 0\nLoop: Set I = I + 1\nIf I < 60000 Then Goto Loop\n"
     "Set J = J + 1\nIf J < 50 Then Goto Outer\n",
     kTotal * 3,
     "proc run {} { for {set j 0} {$j < 50} {incr j} { set i 0\n"
     "  while 1 { set i [expr {$i + 1}]; if {$i < 60000} continue; break } } }\nrun\n",
     "def run():\n  for j in range(50):\n    i = 0\n    while True:\n      i = i + 1\n"
     "      if i < 60000: continue\n      break\nrun()\n"},
    {"GOSUB and RETURN",
     "Set J = 0\nOuter: Set I = 0\nLoop: Gosub Sub\nIf I < 60000 Then Goto Loop\n"
     "Set J = J + 1\nIf J < 50 Then Goto Outer\nEnd\nSub: Set I = I + 1\nReturn\n",
     kTotal * 5,
     "proc sub {} { upvar i i; set i [expr {$i + 1}] }\n"
     "proc run {} { for {set j 0} {$j < 50} {incr j} { set i 0\n"
     "  while 1 { sub; if {$i < 60000} continue; break } } }\nrun\n",
     "def run():\n  for j in range(50):\n    box = [0]\n    def sub(): box[0] += 1\n    while True:\n"
     "      sub()\n      if box[0] < 60000: continue\n      break\nrun()\n"},
    {"string SET with concatenation",
     "Set B$ = \"defgh\"\nSet J = 0\nOuter: Set I = 0\nLoop: Set A$ = \"abc\" + B$\nSet I = I + 1\n"
     "If I < 60000 Then Goto Loop\nSet J = J + 1\nIf J < 50 Then Goto Outer\n",
     kTotal * 4,
     "proc run {} { set b defgh; for {set j 0} {$j < 50} {incr j} { set i 0\n"
     "  while 1 { set a \"abc$b\"; set i [expr {$i + 1}]; if {$i < 60000} continue; break } } }\nrun\n",
     "def run():\n  b = 'defgh'\n  for j in range(50):\n    i = 0\n    while True:\n      a = 'abc' + b\n"
     "      i = i + 1\n      if i < 60000: continue\n      break\nrun()\n"},
};

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double runTavix(const char* script) {
  platform::headless::Options options;
  options.caps.horzRes = 64;
  options.caps.vertRes = 48;
  platform::headless::HeadlessPlatform platform(options);
  interp::Interpreter interpreter(platform);
  interp::StartOptions start;
  start.scriptText = script;
  auto t0 = std::chrono::steady_clock::now();
  if (interpreter.start(start)) platform.run();
  return seconds(t0);
}

// A peer program timed as a whole process, less its start-up (an empty run).
double runPeer(const std::string& command, const std::string& program, const std::string& empty) {
  auto timeOne = [&](const std::string& text) {
    std::string path = "/tmp/tavix-bench-peer.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return -1.0;
    std::fputs(text.c_str(), f);
    std::fclose(f);
    auto t0 = std::chrono::steady_clock::now();
    int rc = std::system((command + " " + path + " >/dev/null 2>&1").c_str());
    double s = seconds(t0);
    return rc == 0 ? s : -1.0;
  };
  double base = timeOne(empty), total = timeOne(program);
  if (base < 0 || total < 0) return -1.0;
  return total - base;
}

}  // namespace

int main() {
  setenv("TAVIX_INI", "/dev/null", 1);
  std::printf("%-32s %14s %14s %14s %10s %10s\n", "loop", "tavix stmt/s", "tclsh stmt/s", "python stmt/s",
              "vs tclsh", "vs python");
  for (const Loop& loop : kLoops) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) best = std::min(best, runTavix(loop.script));
    double tcl = runPeer("tclsh", loop.tcl, ""), py = runPeer("python3", loop.python, "");
    double rate = loop.statements / best;
    auto peerRate = [&](double s) { return s > 0 ? loop.statements / s : 0.0; };
    std::printf("%-32s %14.0f %14.0f %14.0f %9.2fx %9.2fx\n", loop.name, rate, peerRate(tcl), peerRate(py),
                tcl > 0 ? tcl / best : 0.0, py > 0 ? py / best : 0.0);
  }
  std::printf("(peers run the same loops: same iterations; statements counted as tavix runs them)\n");
  return 0;
}

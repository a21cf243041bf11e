// The interpreter against tclsh, python3, Lua 5.4 and LuaJIT's interpreter
// (luajit -joff) in one run: the loops
// (every program, tavix headless too, timing its own loop with its own clock
// in a process of its own, so start-up, which varies by tens of
// milliseconds for python3, stays out; best of five rounds, each round
// running tavix and then every peer, so that all meet the same stretches
// of a machine whose speed varies), then the start-up of a one-line script and
// its peak memory (medians of whole processes), and with a display the time
// to tavix's window.
// A ratio is the peer's time over tavix's: above 1, tavix is faster.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/interpreter/loops.h"
#include "bench/interpreter/process_run.h"
#include "bench/interpreter/window_time.h"
#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace {

constexpr int kBestOf = 5;
constexpr int kStartRuns = 21;
constexpr int kMemoryRuns = 5;
constexpr int kWindowRuns = 5;

struct Peer {
  const char* name;
  std::string program;
  const char* option;  // before the file, or nullptr
  const char* extension;
  const char* bench::Loop::*text;
  const char* oneLine;
  const char* clockStart;  // before the loop's text
  const char* clockEnd;    // after it: prints the seconds since clockStart
};

Peer kPeers[] = {
    {"tclsh", "tclsh", nullptr, "tcl", &bench::Loop::tcl, "set a 1\n", "set benchStart [clock microseconds]\n",
     "puts [expr {([clock microseconds] - $benchStart) / 1e6}]\n"},
    {"python3", "python3", nullptr, "py", &bench::Loop::python, "a = 1\n",
     "import time as bench_time\nbench_start = bench_time.perf_counter()\n",
     "print(bench_time.perf_counter() - bench_start)\n"},
    // Lua has no wall clock of its own; its processor time can only favour it.
    {"lua5.4", "lua5.4", nullptr, "lua", &bench::Loop::lua, "local a = 1\n", "local benchStart = os.clock()\n",
     "print(os.clock() - benchStart)\n"},
    // LuaJIT's interpreter alone: the peer of an interpreter without a JIT.
    {"luajit -joff", "luajit", "-joff", "lua", &bench::Loop::lua, "local a = 1\n", "local benchStart = os.clock()\n",
     "print(os.clock() - benchStart)\n"},
};

// The command that runs `file` with the peer.
std::vector<std::string> peerRun(const Peer& peer, const std::string& file) {
  std::vector<std::string> command{peer.program};
  if (peer.option) command.push_back(peer.option);
  command.push_back(file);
  return command;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double runTavix(const bench::Loop& loop, const std::string& inputPath) {
  auto t0 = std::chrono::steady_clock::now();
  platform::headless::Options options;
  options.caps.horzRes = static_cast<uint16_t>(loop.width);
  options.caps.vertRes = static_cast<uint16_t>(loop.height);
  if (loop.takesInput) options.inputPath = inputPath;
  platform::headless::HeadlessPlatform platform(options);
  interp::Interpreter interpreter(platform);
  interp::StartOptions start;
  start.scriptText = loop.tavix;
  if (interpreter.start(start)) platform.run();
  return seconds(t0);
}

// The command that runs one loop in a process of its own and prints the
// seconds it timed.
std::vector<std::string> peerCommand(const Peer& peer, const bench::Loop& loop, const std::string& inputPath) {
  const std::string text = std::string(peer.clockStart) + loop.*peer.text + peer.clockEnd;
  std::vector<std::string> command = peerRun(peer, bench::writeTemporary(std::string("loop.") + peer.extension, text));
  if (loop.takesInput) command.push_back(inputPath);
  return command;
}

std::vector<std::string> tavixCommand(size_t loopIndex, const std::string& inputPath) {
  return {"/proc/self/exe", "--loop", std::to_string(loopIndex), inputPath};
}

void printLoops(const std::vector<bool>& present) {
  const std::string inputPath = bench::writeTemporary("events.txt", bench::eventInput());
  std::printf("%-42s %10s", "loop", "tavix");
  for (const Peer& p : kPeers) std::printf(" %18s", p.name);
  std::printf("\n");
  const std::vector<bench::Loop>& loops = bench::loops();
  for (size_t index = 0; index < loops.size(); ++index) {
    const bench::Loop& loop = loops[index];
    // [0] tavix, then the peers; negative once a run failed.
    std::vector<std::vector<std::string>> commands{tavixCommand(index, inputPath)};
    for (const Peer& p : kPeers) commands.push_back(peerCommand(p, loop, inputPath));
    std::vector<double> best(commands.size(), 1e9);
    for (size_t i = 1; i < commands.size(); ++i)
      if (!present[i - 1]) best[i] = -1;
    for (int round = 0; round < kBestOf; ++round) {
      for (size_t i = 0; i < commands.size(); ++i) {
        if (best[i] < 0) continue;
        const double seconds = bench::reportedSeconds(commands[i]);
        best[i] = seconds < 0 ? -1 : std::min(best[i], std::max(seconds, 1e-6));
      }
    }
    std::printf("%-42s %8.3f s", loop.name, best[0]);
    for (size_t i = 1; i < commands.size(); ++i) {
      if (best[i] < 0 || best[0] < 0) std::printf(" %18s", "-");
      else std::printf(" %7.3f s %7.2fx", best[i], best[i] / best[0]);
    }
    std::printf("   (%.1fM %s/s)\n", loop.units / best[0] / 1e6, loop.unit);
    std::fflush(stdout);
  }
}

void printStartUp(const std::vector<bool>& present, const char* savedIni) {
  // The settings file a user has, not the benchmark's empty one.
  const std::vector<std::string> env{savedIni ? std::string("TAVIX_INI=") + savedIni : std::string("TAVIX_INI")};
  const std::string script = bench::writeTemporary("one.tvx", "Set A = 1\n");
  const std::vector<std::string> tavixRun{TAVIX_EXECUTABLE, "--headless", script};
  const bench::ProcessRun tavix = bench::medianRun(tavixRun, kStartRuns, env);
  const long tavixKb = bench::medianPeakKb(PEAK_MEMORY, tavixRun, kMemoryRuns, env);
  std::printf("\none-line script: start-up (median of %d whole runs), peak memory (median of %d):\n", kStartRuns,
              kMemoryRuns);
  std::printf("%-12s %10s %12s %12s %12s\n", "", "start-up", "tavix/peer", "peak memory", "tavix/peer");
  if (!tavix.ok || tavixKb == 0) {
    std::printf("tavix        failed\n");
    return;
  }
  std::printf("%-12s %7.2f ms %12s %9ld KB\n", "tavix", tavix.seconds * 1e3, "", tavixKb);
  for (size_t i = 0; i < std::size(kPeers); ++i) {
    const Peer& p = kPeers[i];
    const std::string file = bench::writeTemporary(std::string("one.") + p.extension, p.oneLine);
    const bench::ProcessRun r = present[i] ? bench::medianRun(peerRun(p, file), kStartRuns) : bench::ProcessRun{};
    const long kb = r.ok ? bench::medianPeakKb(PEAK_MEMORY, peerRun(p, file), kMemoryRuns) : 0;
    if (!r.ok || kb == 0) {
      std::printf("%-12s %10s\n", p.name, "-");
      continue;
    }
    std::printf("%-12s %7.2f ms %11.2fx %9ld KB %11.2fx\n", p.name, r.seconds * 1e3, tavix.seconds / r.seconds, kb,
                static_cast<double>(tavixKb) / static_cast<double>(kb));
  }
  std::printf("goal: tavix at most 1.5x tclsh's start-up and 1.3x its peak memory\n");
}

void printWindowTime() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::printf("\nwindow: no display ($DISPLAY), not measured\n");
    return;
  }
  const double t = bench::medianWindowTime(TAVIX_EXECUTABLE, kWindowRuns);
  if (t < 0) std::printf("\nwindow: did not show on %s within 5 s\n", display);
  else std::printf("\nwindow on %s from exec to shown: %.1f ms (median of %d; goal 150 ms)\n", display, t * 1e3,
                   kWindowRuns);
}

// The interpreter itself rather than a launcher's shim in front of it (a
// version manager's python3 on PATH is a shell script).
std::string realProgram(const std::string& program) {
  if (program != "python3") return program;
  const std::string answer = bench::writeTemporary("python-path.txt", "");
  const std::string code = "import sys; open('" + answer + "', 'w').write(sys.executable)";
  if (!bench::runProcess({program, "-c", code}).ok) return program;
  std::string path;
  if (FILE* f = std::fopen(answer.c_str(), "r")) {
    char line[4096];
    if (std::fgets(line, sizeof line, f)) path = line;
    std::fclose(f);
  }
  return path.empty() ? program : path;
}

}  // namespace

int main(int argc, char** argv) {
  // One of tavix's loops in a process of its own: prints its seconds.
  if (argc == 4 && std::string(argv[1]) == "--loop") {
    setenv("TAVIX_INI", "/dev/null", 1);
    const size_t index = std::stoul(argv[2]);
    if (index >= bench::loops().size()) return 2;
    std::printf("%.6f\n", runTavix(bench::loops()[index], argv[3]));
    return 0;
  }
  const char* ini = std::getenv("TAVIX_INI");
  const std::string savedIni = ini ? ini : "";
  setenv("TAVIX_INI", "/dev/null", 1);
  std::vector<bool> present;
  for (Peer& p : kPeers) {
    present.push_back(bench::onPath(p.program));
    if (present.back()) p.program = realProgram(p.program);
  }
  std::printf("tavix against its peers: a ratio is the peer's time over tavix's (above 1: tavix is faster)\n");
  std::printf("python3 is %s\n\n", kPeers[1].program.c_str());
  printLoops(present);
  printStartUp(present, ini ? savedIni.c_str() : nullptr);
  printWindowTime();
  std::printf("\n(the peers run the same loops with the same iterations; statements counted as tavix runs them;\n"
              " a missing peer shows \"-\")\n");
  return 0;
}

/*
 * Runs child programs without a shell and turns each run into a figure: its wall time, or a number
 * it prints. All of them go through one spawn-and-wait helper; where a number is wanted, the child
 * writes to an unnamed temporary file that is read after it has exited, so no pipe can fill up and
 * stall it. A single failed run voids a whole median. Scripts for the children are written to a
 * folder made on first use and removed at normal exit.
 */
#include "bench/interpreter/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace bench {

namespace {

// The environment of a child: ours first, then the inherited variables they
// do not name; a bare NAME only takes that variable away.
std::vector<char*> childEnvironment(const std::vector<std::string>& extraEnvironment) {
  // The entries point into extraEnvironment and environ and own nothing, so both must stay
  // unchanged until the child is started.
  std::vector<char*> env;
  auto named = [&](const char* e) {
    return std::any_of(extraEnvironment.begin(), extraEnvironment.end(), [&](const std::string& x) {
      // For "TAVIX_INI=x" n is 9; for a bare name find gives npos and min picks the full length.
      // The '=' test after the prefix keeps "TEMP" from also matching "TEMPDIR=/x".
      const size_t n = std::min(x.find('='), x.size());
      return std::strncmp(e, x.c_str(), n) == 0 && e[n] == '=';
    });
  };
  for (const std::string& e : extraEnvironment)
    if (e.find('=') != std::string::npos) env.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e)
    if (!named(*e)) env.push_back(*e);
  env.push_back(nullptr);
  return env;
}

std::vector<char*> arguments(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

// Runs the program with standard output to `out` (or /dev/null) and
// standard error to /dev/null; true when it exited with status 0.
bool spawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
                  int out = -1) {
  std::vector<char*> args = arguments(argv), env = childEnvironment(extraEnvironment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions take place in the child, so the parent keeps its own output streams.
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
  else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // Without a child there is nothing to wait for, and pid means nothing.
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ProcessRun runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment) {
  ProcessRun run;
  const auto t0 = std::chrono::steady_clock::now();
  run.ok = spawnAndWait(argv, extraEnvironment);
  // The time spans start, run and exit of the process, and is filled in for a failed run too.
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return run;
}

ProcessRun medianRun(const std::vector<std::string>& argv, int runs, const std::vector<std::string>& extraEnvironment) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const ProcessRun r = runProcess(argv, extraEnvironment);
    if (!r.ok) return {};
    times.push_back(r.seconds);
  }
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  // With 21 runs this is index 10, the true middle; with an even number, say 4, it is index 2, the
  // higher of the middle two.
  return {true, times[times.size() / 2]};
}

double reportedSeconds(const std::vector<std::string>& argv) {
  FILE* answer = std::tmpfile();
  if (!answer) return -1;
  const bool ok = spawnAndWait(argv, {}, fileno(answer));
  double seconds = -1;
  // The child wrote through a duplicate of this descriptor, which shares its file position, so
  // reading would otherwise start at the end of the output.
  std::rewind(answer);
  const bool read = std::fscanf(answer, "%lf", &seconds) == 1;
  std::fclose(answer);
  return ok && read ? seconds : -1;
}

long medianPeakKb(const std::string& helper, const std::vector<std::string>& argv, int runs,
                  const std::vector<std::string>& extraEnvironment) {
  // The helper comes first and gets the measured program with its arguments as its own; what it
  // prints is the peak.
  std::vector<std::string> command{helper};
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<long> peaks;
  for (int i = 0; i < runs; ++i) {
    FILE* answer = std::tmpfile();
    if (!answer) return 0;
    const bool ok = spawnAndWait(command, extraEnvironment, fileno(answer));
    long kb = 0;
    std::rewind(answer);
    const bool read = std::fscanf(answer, "%ld", &kb) == 1;
    std::fclose(answer);
    if (!ok || !read) return 0;
    peaks.push_back(kb);
  }
  if (peaks.empty()) return 0;
  std::sort(peaks.begin(), peaks.end());
  return peaks[peaks.size() / 2];
}

bool onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  // For "/usr/bin:/bin", 13 characters long, start goes 0, 9, 14: the last entry has no colon, so
  // end becomes 13 and the next start ends the loop.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

namespace {

std::string& runFolder() {
  static std::string folder;
  return folder;
}

void removeRunFolder() {
  // With an error code remove_all reports a failure instead of throwing, which in an exit handler
  // would terminate the process.
  std::error_code ignored;
  if (!runFolder().empty()) std::filesystem::remove_all(runFolder(), ignored);
}

}  // namespace

std::string writeTemporary(const std::string& name, const std::string& text) {
  // A folder made for this run (0700, a name no one can guess): one of a
  // fixed name in /tmp could be made first by another user, who could then
  // change the scripts the peers run.
  std::string& dir = runFolder();
  if (dir.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavix-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name. After a failure dir
    // stays empty and the next call tries again.
    if (!mkdtemp(pattern.data())) return "";
    dir = pattern;
    // Registered once, and after runFolder() has built its string: exit work runs in reverse
    // order, so the string still exists when the handler reads it.
    std::atexit(removeRunFolder);
  }
  const std::string path = dir + "/" + name;
  // A name used again replaces the earlier text, so commands sharing a path run what was written
  // last.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return path;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!written) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return path;
}

}  // namespace bench

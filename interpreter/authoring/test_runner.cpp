/*
 * Runs each script test as a child process and turns what it left in a scratch folder into a line
 * or more of report. testTool reads the command line, has findCases list the cases and passes them
 * to runTests, which gives them to a Runner. Runner::run keeps up to the chosen number of children
 * going, keyed by process id, and hands each one that ends to judge, which compares the results
 * or, for an update, keeps them. Verdicts are stored by the case's index, so the report follows
 * the order of the cases although the runs end in any order.
 */
#include "interpreter/authoring/test_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "base/document_path.h"
#include "base/regular_file.h"
#include "base/replacement_file.h"
#include "base/terminal_text.h"
#include "base/user_dirs.h"
#include "gdi/bitmap.h"
#include "interpreter/authoring/picture_diff.h"
#include "interpreter/authoring/unified_diff.h"

extern char** environ;

namespace authoring {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 256 << 20 is 268435456 bytes. The same bound serves for reading a run's output and for copying
// its picture.
constexpr size_t kMaxTranscript = 256u << 20;  // more than any run's bound
constexpr size_t kMaxOutputShown = 4096;       // of a failed run's standard error
std::string usage() {
  return "usage: tavix --test [--update] [-j N] [--output DIR] [--timeout SECONDS] [DIR|FILE...]\n"
    "Runs each NAME.tvx without a display, as `tavix --headless NAME.tvx` in its\n"
    "folder, with NAME.input as its input script when there is one, and compares\n"
    "its transcript with NAME.transcript and, where NAME.png is there, its\n"
    "window's last picture with it. A folder gives every *.tvx under it; without\n"
    "DIR or FILE, the current folder.\n"
    "  --update         keep what the runs did as NAME.transcript (and NAME.png\n"
    "                   where there is one, or for a case that had neither)\n"
    "  -j N, --jobs=N   N runs at once (default: one per processor)\n"
    "  --output DIR     where the pictures of differences go (default: a new\n"
    "                   folder under $TMPDIR, named in the report)\n"
    "  --timeout S      a run that takes more than S seconds fails (default 300;\n"
    "                   0: no bound)\n"
    "  --               the rest are paths, even when they start with \"-\"\n"
    "Ends with \"N passed, M failed\"; exit status 0 when all passed, 1 when any\n"
    "failed, 2 for a command line it cannot take.\n"
         "See " + base::documentPath("testing.md") + ".\n";
}

// The handler does no more than set this flag, as little else is allowed in a signal handler; the
// loop in Runner::run looks at it on every round.
std::atomic<bool> interrupted{false};
void onInterrupt(int) { interrupted = true; }

// Follows links, so a link that leads nowhere counts as absent, as does a path that stat fails on
// for another reason.
bool exists(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0;
}

// A path as the report shows it: a case's name is whatever its folder
// holds, and a newline or an escape sequence in it must not forge a line of
// the report or reach the terminal.
std::string printable(const std::string& path) { return base::escapedForTerminal(path); }

// Pictures are read by name: anything but a regular file (a FIFO) could block.
bool isRegularFile(const std::string& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The reason is taken from errno at once, before another call can change it, and `why` is left
// alone on success.
std::optional<std::string> readText(const std::string& path, size_t bound, std::string& why) {
  std::optional<std::string> text = base::readRegularFile(path, bound);
  if (!text) why = base::regularFileErrorText(errno);
  return text;
}

// Two spaces go before each line, but not after a final newline, so no line of blanks trails:
// "a\nb" gives "  a\n  b\n". A missing last newline is added, so the next case's line starts on
// its own.
std::string indented(const std::string& text) {
  std::string out = "  ";
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && i + 1 < text.size()) out += "  ";
  }
  if (!out.empty() && out.back() != '\n') out += '\n';
  return out;
}

// A folder of our own under $TMPDIR: 0700, a name no one can guess.
std::string privateFolder(const char* prefix) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
  // mkdtemp writes the chosen name over the X's in pattern's own buffer, so pattern then holds the
  // real path. An empty result means failure, with the cause in errno for the caller.
  return mkdtemp(pattern.data()) ? pattern : "";
}

// The environment of a run: ours, with the run's own input, transcript,
// snapshot and clipboard (so that runs at once share nothing).
std::vector<std::string> runEnvironment(const TestCase& c, const std::string& scratch, bool picture) {
  // The "=" is part of each prefix, so a variable whose name merely starts the same way is passed
  // on. Inherited values must go: a case without an input file would otherwise take the input
  // script set for the tester.
  static const char* const kOwn[] = {"TAVIX_INPUT=", "TAVIX_TRANSCRIPT=", "TAVIX_SNAPSHOT=", "TAVIX_CLIPBOARD="};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    bool own = false;
    for (const char* k : kOwn) own = own || std::strncmp(*e, k, std::strlen(k)) == 0;
    if (!own) env.emplace_back(*e);
  }
  // Made absolute because the run starts in the case's folder, where a path relative to ours would
  // lead elsewhere.
  if (exists(c.input())) env.push_back("TAVIX_INPUT=" + fs::absolute(c.input()).string());
  env.push_back("TAVIX_TRANSCRIPT=" + scratch + "/transcript");
  if (picture) env.push_back("TAVIX_SNAPSHOT=" + scratch + "/picture.png");
  env.push_back("TAVIX_CLIPBOARD=" + scratch + "/clipboard");
  return env;
}

// Starts the case's run in a process group of its own (so a timeout stops
// what it started too); its standard output and error go to a file.
pid_t startRun(const TestCase& c, const std::string& scratch, const std::string& tavix, bool picture) {
  // All strings and arrays are built before the fork, so that the child needs only plain system
  // calls until execve. envp points into the strings of env, which must therefore not change from
  // here on.
  std::vector<std::string> env = runEnvironment(c, scratch, picture);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The "--" makes a script whose name starts with a dash arrive as a file name rather than an
  // option.
  std::string program = tavix, headless = "--headless", dashes = "--", name = c.fileName();
  char* argv[] = {program.data(), headless.data(), dashes.data(), name.data(), nullptr};
  // Both descriptors close themselves at execve; the copies dup2 makes on 0, 1 and 2 do not carry
  // that flag and stay open for the run.
  const int output = open((scratch + "/output").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (output < 0 || nothing < 0) {
    if (output >= 0) close(output);
    if (nothing >= 0) close(nothing);
    return -1;
  }
  const char* folder = c.folder.c_str();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // Standard input is empty, so a run cannot wait for the terminal or take keys meant for the
    // tester.
    dup2(nothing, 0);
    dup2(output, 1);
    dup2(output, 2);
    if (chdir(folder) != 0) {
      const char* why = "tavix --test: cannot enter the case's folder\n";
      (void)!write(2, why, std::strlen(why));
      // _exit leaves the copied stdio buffers unflushed; exit would print report text of the
      // parent a second time. judge takes 127 without a transcript as a run that never started.
      _exit(127);
    }
    execve(argv[0], argv, envp.data());
    const char* why = "tavix --test: cannot start tavix\n";
    (void)!write(2, why, std::strlen(why));
    _exit(127);
  }
  close(output);
  close(nothing);
  // run() may signal the group as soon as this returns, so the parent cannot rely on the child
  // having made it. When the child was first, this call changes nothing and its result is ignored.
  if (pid > 0) setpgid(pid, pid);  // either side may get there first
  return pid;
}

// Starts as Passed; fail() turns it to Failed and adds a line, so one case can report several
// reasons.
struct Verdict {
  enum class Kind { Passed, Updated, Failed } kind = Kind::Passed;
  std::string report;  // the case's lines
};

// Where a failed case's pictures go: its path, made safe, under the folder.
std::string pictureStem(const std::string& folder, const TestCase& c) {
  // Normalizing and dropping the root keeps the result below the folder: "/x/y" becomes "x/y"
  // there, and "../a/./b" becomes "__/a/b". Keeping the folders in the name separates cases that
  // share a file name.
  std::string relative = fs::path(c.stem).lexically_normal().relative_path().string();
  std::string safe;
  for (const fs::path& part : fs::path(relative)) safe += (safe.empty() ? "" : "/") + (part == ".." ? std::string("__") : part.string());
  return folder + "/" + safe;
}

// Holds the state of one test session. It keeps a reference to the options, which must outlive it,
// while the pictures' folder is shared by all failing cases.
class Runner {
 public:
  Runner(const TestRunOptions& options, std::FILE* out) : options_(options), out_(out) {
    programFolder_ = fs::path(options.tavix).parent_path().string();
  }

  int run(const std::vector<TestCase>& cases);

 private:
  // One child in progress. index leads to both its case and its verdict, and timedOut is set
  // before the kill so that judge can tell our SIGKILL from a crash.
  struct Running {
    size_t index;
    std::string scratch;
    Clock::time_point deadline;
    bool timedOut = false;
  };

  Verdict judge(const TestCase& c, const Running& r, int status);
  void judgeTranscript(const TestCase& c, const std::string& got, Verdict& v);
  void judgePicture(const TestCase& c, const std::string& snapshot, Verdict& v);
  void update(const TestCase& c, const std::string& got, const std::string& snapshot, Verdict& v);
  std::string picturesFolder();
  void fail(Verdict& v, const std::string& line) {
    v.kind = Verdict::Kind::Failed;
    v.report += line;
  }

  const TestRunOptions& options_;
  std::FILE* out_;
  std::string programFolder_;
  std::string pictures_;  // made when first needed
  // Remembers a failed attempt, which an empty pictures_ alone could not tell from none made yet;
  // the folder is then not tried again for each case.
  bool picturesFailed_ = false;
};

std::string Runner::picturesFolder() {
  if (!pictures_.empty() || picturesFailed_) return pictures_;
  if (!options_.outputFolder.empty()) {
    if (base::makeDirs(options_.outputFolder)) pictures_ = options_.outputFolder;
  } else {
    pictures_ = privateFolder("tavix-test");
  }
  picturesFailed_ = pictures_.empty();
  return pictures_;
}

// `got` must already be in kept form, with the placeholders for folders, since the file is
// compared as it stands.
void Runner::judgeTranscript(const TestCase& c, const std::string& got, Verdict& v) {
  std::string why;
  const std::optional<std::string> expected = readText(c.transcript(), kMaxTranscript, why);
  if (!expected) return fail(v, "  cannot read " + printable(c.transcript()) + ": " + why + "\n");
  // The kept text is the "before" side: lines marked - were expected, lines marked + are what this
  // run wrote.
  const std::string diff = unifiedDiff(*expected, got, printable(c.transcript()), printable(c.script) + ", this run");
  if (!diff.empty()) fail(v, "  the transcript differs:\n" + diff);
}

void Runner::judgePicture(const TestCase& c, const std::string& snapshot, Verdict& v) {
  gdi::Bitmap expected, got;
  std::string why;
  // Checked before readPng opens the name, because opening a FIFO could hang the whole tool.
  if (!isRegularFile(c.picture())) return fail(v, "  cannot read " + printable(c.picture()) + ": not a regular file\n");
  if (!gdi::readPng(c.picture(), expected, &why)) return fail(v, "  " + why + "\n");
  if (!exists(snapshot)) return fail(v, "  the run left no picture to compare with " + printable(c.picture()) + "\n");
  if (!gdi::readPng(snapshot, got, &why)) return fail(v, "  this run's picture: " + why + "\n");
  // right and bottom lie one past the last differing pixel, hence the - 1 in the text: left 3 and
  // right 5 are shown as 3..4.
  const PictureDifference d = comparePictures(expected, got);
  if (d.pixels == 0) return;
  std::string line = "  the picture differs from " + printable(c.picture()) + " in " + std::to_string(d.pixels) +
                     " pixels, within x " + std::to_string(d.left) + ".." + std::to_string(d.right - 1) + ", y " +
                     std::to_string(d.top) + ".." + std::to_string(d.bottom - 1);
  if (expected.width() != got.width() || expected.height() != got.height())
    line += " (it is " + std::to_string(got.width()) + " x " + std::to_string(got.height()) + ", expected " +
            std::to_string(expected.width()) + " x " + std::to_string(expected.height()) + ")";
  // The difference is recorded before any picture is written, so trouble with the folder adds a
  // line and cannot hide the failure.
  fail(v, line + "\n");
  const std::string folder = picturesFolder();
  if (folder.empty()) return fail(v, "  (no folder for the pictures of the difference could be made)\n");
  const std::string stem = pictureStem(folder, c);
  std::error_code ec;
  // An error here is not looked at, because the writes below fail too when the folder is missing.
  fs::create_directories(fs::path(stem).parent_path(), ec);
  const std::string gotPath = stem + ".png", diffPath = stem + ".diff.png";
  std::string error;
  // Copied out because run() deletes the scratch folder as soon as judge returns.
  const std::optional<std::string> bytes = base::readRegularFile(snapshot, kMaxTranscript);
  if (!bytes || base::replaceFileContents(gotPath, *bytes) != 0 || !gdi::writePng(d.picture, diffPath, &error))
    return fail(v, "  (cannot write the pictures of the difference under " + printable(folder) + ")\n");
  v.report += "  where (in red): " + printable(diffPath) + "\n  this run's picture: " + printable(gotPath) + "\n";
}

void Runner::update(const TestCase& c, const std::string& got, const std::string& snapshot, Verdict& v) {
  // Both are looked up before anything is written: once the transcript is saved, a new case could
  // no longer be told from one that had a transcript.
  const bool hadTranscript = exists(c.transcript()), hadPicture = exists(c.picture());
  std::vector<std::string> written;
  std::string why;
  const std::optional<std::string> before = hadTranscript ? readText(c.transcript(), kMaxTranscript, why) : std::nullopt;
  // A file that already holds this text is left untouched, and the case then counts as passed
  // rather than updated. One that cannot be read is replaced.
  if (!before || *before != got) {
    if (const int e = base::replaceFileContents(c.transcript(), got); e != 0)
      return fail(v, "  cannot write " + printable(c.transcript()) + ": " + std::strerror(e) + "\n");
    written.push_back(c.transcript());
  }
  // A case kept with a transcript alone stays without a picture. The condition matches the one in
  // run() that decides whether a picture is taken.
  if (hadPicture || !hadTranscript) {
    gdi::Bitmap old, now;
    // Compares pixels, not bytes, so a PNG that is merely encoded differently is not rewritten. A
    // kept picture that cannot be read counts as different and is replaced.
    const bool same = hadPicture && isRegularFile(c.picture()) && gdi::readPng(c.picture(), old) && gdi::readPng(snapshot, now) &&
                      comparePictures(old, now).pixels == 0;
    if (!exists(snapshot)) {
      // For a case with a kept picture this is a failure; a new case is simply kept with its
      // transcript alone.
      if (hadPicture) fail(v, "  the run left no picture: " + printable(c.picture()) + " is kept as it was\n");
    } else if (!same) {
      const std::optional<std::string> bytes = base::readRegularFile(snapshot, kMaxTranscript);
      if (!bytes || base::replaceFileContents(c.picture(), *bytes) != 0)
        return fail(v, "  cannot write " + printable(c.picture()) + "\n");
      written.push_back(c.picture());
    }
  }
  if (v.kind == Verdict::Kind::Failed || written.empty()) return;
  v.kind = Verdict::Kind::Updated;
  for (const std::string& w : written) v.report += "  wrote " + printable(w) + "\n";
}

// Reads what the run left, brings the transcript to its kept form and picks one outcome. The
// status is the one waitpid gave; a nonzero exit does not fail a case by itself, as the transcript
// and picture decide.
Verdict Runner::judge(const TestCase& c, const Running& r, int status) {
  Verdict v;
  std::string why;
  const std::string output = readText(r.scratch + "/output", kMaxTranscript, why).value_or("");
  const std::string snapshot = r.scratch + "/picture.png";
  std::optional<std::string> transcript = readText(r.scratch + "/transcript", kMaxTranscript, why);
  // The picture's line names the kept picture, not where this run put it.
  std::string text = transcript.value_or("");
  // This has to come before keptForm, which could rewrite part of the scratch path and leave
  // nothing to match. For NAME.tvx the line ends up as snapshot file="NAME.png".
  const std::string taken = "snapshot file=\"" + snapshot + "\"";
  if (const size_t at = text.find(taken); at != std::string::npos)
    text.replace(at, taken.size(), "snapshot file=\"" + fs::path(c.picture()).filename().string() + "\"");
  const std::string got = keptForm(text, c.folder, programFolder_);
  // The timeout is tested first because a run stopped for it also ended on a signal. For 127 the
  // transcript must be missing too, since a script may end with that status itself.
  if (r.timedOut) {
    fail(v, "  did not end within " + std::to_string(options_.timeoutSeconds) + " s: stopped\n");
  } else if (WIFSIGNALED(status)) {
    fail(v, "  tavix ended on signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
                ")\n");
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && !transcript) {
    fail(v, "  the run could not start\n");
  } else if (options_.update) {
    update(c, got, snapshot, v);
  } else if (!exists(c.transcript()) && !exists(c.picture())) {
    fail(v, "  nothing to compare with: `tavix --test --update " + printable(c.script) + "` keeps what this run did as " +
                printable(c.transcript()) + " and " + printable(c.picture()) + "\n");
  } else {
    // Both comparisons are made, so one report can show a differing transcript and a differing
    // picture.
    if (exists(c.transcript())) judgeTranscript(c, got, v);
    if (exists(c.picture())) judgePicture(c, snapshot, v);
  }
  // What went wrong, and what an update has just kept of a run that ended badly.
  const bool endedBadly = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  // A bad end during an update is shown even though the case is not failed, so that whoever keeps
  // the result can see it.
  if ((v.kind == Verdict::Kind::Failed || (options_.update && endedBadly)) && !output.empty())
    v.report += "  its standard output and error:\n" + indented(output.substr(0, kMaxOutputShown));
  return v;
}

int Runner::run(const std::vector<TestCase>& cases) {
  const std::string root = privateFolder("tavix-runs");
  if (root.empty()) {
    std::fprintf(stderr, "tavix --test: cannot make a folder for the runs under $TMPDIR: %s\n", std::strerror(errno));
    return 1;
  }
  struct sigaction stop{};
  // The runs sit in process groups of their own, so Ctrl-C at the terminal reaches only this
  // process; the handler lets the loop end and the code after it stop them.
  stop.sa_handler = onInterrupt;
  struct sigaction oldInt{}, oldTerm{};
  sigaction(SIGINT, &stop, &oldInt);
  sigaction(SIGTERM, &stop, &oldTerm);

  // hardware_concurrency may return 0 when it cannot tell; one run at a time is then used.
  const unsigned jobs = options_.jobs ? options_.jobs : std::max(1u, std::thread::hardware_concurrency());
  // An empty entry is a case not judged yet, which is what holds showReady back.
  std::vector<std::optional<Verdict>> verdicts(cases.size());
  std::map<pid_t, Running> running;
  size_t next = 0, shown = 0, passed = 0, failed = 0;
  // Prints the unbroken row of finished cases from `shown` on. With verdicts for 0 and 2 only 0 is
  // printed; 2 waits for 1. Updated cases count as passed.
  auto showReady = [&] {
    for (; shown < verdicts.size() && verdicts[shown]; ++shown) {
      const Verdict& v = *verdicts[shown];
      const char* mark = v.kind == Verdict::Kind::Failed ? "FAIL   " : v.kind == Verdict::Kind::Updated ? "updated" : "ok     ";
      std::fprintf(out_, "%s %s\n%s", mark, printable(cases[shown].script).c_str(), v.report.c_str());
      (v.kind == Verdict::Kind::Failed ? failed : passed)++;
    }
    std::fflush(out_);
  };
  while ((next < cases.size() || !running.empty()) && !interrupted) {
    while (running.size() < jobs && next < cases.size()) {
      Running r{next, root + "/" + std::to_string(next), {}};
      // Computed even when the timeout is 0, but then never compared with the clock.
      r.deadline = Clock::now() + std::chrono::seconds(options_.timeoutSeconds);
      const TestCase& c = cases[next];
      // A picture is taken where one is kept, or is to be kept for the first time.
      const bool picture = exists(c.picture()) || (options_.update && !exists(c.transcript()));
      // Scratch folders are named by index, so runs at once cannot meet. A failure of mkdir or of
      // the start becomes this case's verdict, and the other cases still run.
      const pid_t pid = mkdir(r.scratch.c_str(), 0700) == 0 ? startRun(c, r.scratch, options_.tavix, picture) : -1;
      if (pid < 0) {
        Verdict v;
        fail(v, std::string("  cannot start its run: ") + std::strerror(errno) + "\n");
        verdicts[next] = v;
      } else {
        running.emplace(pid, r);
      }
      ++next;
    }
    showReady();
    int status = 0;
    // Does not block, so that deadlines and the interrupt flag are still looked at while runs go
    // on.
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid > 0) {
      auto it = running.find(pid);
      // A child that this loop did not start has no verdict to give.
      if (it == running.end()) continue;
      // Comes before judge, so that leftover processes do not go on writing to the files it reads
      // or to the folder removed below.
      kill(-pid, SIGKILL);  // what the run started and left behind
      verdicts[it->second.index] = judge(cases[it->second.index], it->second, status);
      fs::remove_all(it->second.scratch);
      running.erase(it);
      // Skips the sleep, so that other finished runs are collected and free places filled at once.
      continue;
    }
    if (options_.timeoutSeconds)
      for (auto& [p, r] : running)
        if (!r.timedOut && Clock::now() > r.deadline) {
          // The entry stays in the map: the killed run is collected by waitpid on a later round
          // and judged there like the others.
          r.timedOut = true;
          kill(-p, SIGKILL);
        }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The last verdict is stored just before the loop ends, so it has not been printed yet.
  showReady();
  // Holds runs only after an interrupt. The wait may block here, as SIGKILL cannot be ignored, and
  // it must finish before the folder below them is removed.
  for (auto& [p, r] : running) {
    kill(-p, SIGKILL);
    waitpid(p, nullptr, 0);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  if (interrupted) {
    std::fprintf(out_, "interrupted: %zu passed, %zu failed, %zu not run\n", passed, failed, cases.size() - shown);
    return 1;
  }
  if (!pictures_.empty()) std::fprintf(out_, "pictures of the differences: %s\n", printable(pictures_).c_str());
  std::fprintf(out_, "%zu passed, %zu failed\n", passed, failed);
  return failed ? 1 : 0;
}

// Digits only, so signs and blanks are refused. Six of them at most, 999999, keeps stoul from
// throwing and the value within unsigned. Zero is accepted here and left to the caller to judge.
bool readCount(const std::string& text, unsigned& value) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = static_cast<unsigned>(std::stoul(text));
  return true;
}

}  // namespace

// With no cases it reports "0 passed, 0 failed" and returns 0.
int runTests(const std::vector<TestCase>& cases, const TestRunOptions& options, std::FILE* out) {
  Runner runner(options, out);
  return runner.run(cases);
}

int testTool(const std::vector<std::string>& args, const std::string& ownExecutable) {
  TestRunOptions options;
  options.tavix = ownExecutable;
  std::vector<std::string> paths;
  auto refuse = [](const std::string& why) {
    std::fprintf(stderr, "tavix --test: %s\n(tavix --test --help tells what it takes)\n", why.c_str());
    return 2;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes both "--jobs=4" and "--jobs 4"; the second form also moves i past the value. A name
    // that stands last without a value gives false and ends up refused as an unknown option.
    auto value = [&](const char* name, std::string& into) {
      const std::string prefix = std::string(name) + "=";
      if (a.rfind(prefix, 0) == 0) {
        into = a.substr(prefix.size());
        return true;
      }
      if (a != name || i + 1 == args.size()) return false;
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(usage().c_str(), stdout);
      return 0;
    } else if (a == "--update") {
      options.update = true;
    } else if (value("--jobs", v) || value("-j", v) || (a.size() > 2 && a.rfind("-j", 0) == 0 && (v = a.substr(2), true))) {
      // "-j4" arrives here with v set to "4" by the last part of the condition. 0 is refused
      // because in the options it means one run per processor.
      if (!readCount(v, options.jobs) || options.jobs == 0) return refuse("--jobs takes a number of runs, 1 or more");
    } else if (value("--timeout", v)) {
      if (!readCount(v, options.timeoutSeconds)) return refuse("--timeout takes a number of seconds");
    } else if (value("--output", v)) {
      if (v.empty()) return refuse("--output takes a folder");
      options.outputFolder = v;
    } else if (a == "--") {
      // Whatever follows is taken as a path, even another "--".
      paths.insert(paths.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (a.size() > 1 && a[0] == '-') {
      return refuse("unknown option " + a);
    } else {
      paths.push_back(a);
    }
  }
  if (paths.empty()) paths.push_back(".");
  std::vector<std::string> problems;
  const std::vector<TestCase> cases = findCases(paths, problems);
  for (const std::string& p : problems) std::fprintf(stderr, "tavix --test: %s\n", printable(p).c_str());
  // One name that cannot be used stops the tool before any run starts, after all such names have
  // been printed.
  if (!problems.empty()) return 2;
  return runTests(cases, options, stdout);
}

}  // namespace authoring

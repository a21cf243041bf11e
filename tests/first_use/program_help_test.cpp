// Every program answers --help with its usage on standard output and exit
// status 0, with a display and without one, and --version with its name and
// the kit's version; TVX_make's command-line form
// never needs a display; a desktop run says nothing about XDG_RUNTIME_DIR.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "base/version.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

const char* const kPrograms[] = {"tavix", "TVX_make", "TVX_embd", "ravelle",
                                 "dimension", "transfer", "winclose", "tvx-clipholder", "stampw", "winhelp"};

void expectHelp(const RunOptions& options, const char* where) {
  for (const char* program : kPrograms) {
    const RunResult r = runBuilt(program, {"--help"}, options);
    EXPECT_EQ(r.exitCode, 0) << program << " " << where << ": " << r.err;
    EXPECT_EQ(r.out.rfind("usage: ", 0), 0u) << program << " " << where << ": " << r.out;
    // Beside the usage, a sentence that says what the program is for.
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\n[A-Z][a-z]+ ")))
        << program << " " << where << " says only how to call it: " << r.out;
    EXPECT_EQ(r.err, "") << program << " " << where;
  }
}

// Both display variables must go, or a program could still reach a Wayland session.
// QT_QPA_PLATFORM goes too, because it could pick a Qt plugin that needs no display and hide the
// failure.
RunOptions withoutDisplay() {
  RunOptions o;
  o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  o.timeout = std::chrono::seconds(20);
  return o;
}

TEST(ProgramHelp, EveryProgramAnswersHelpWithoutADisplay) { expectHelp(withoutDisplay(), "without a display"); }

TEST(ProgramHelp, EveryProgramAnswersVersionWithTheKitsVersion) {
  for (const char* program : kPrograms) {
    const RunResult r = runBuilt(program, {"--version"}, withoutDisplay());
    EXPECT_EQ(r.exitCode, 0) << program << ": " << r.err;
    EXPECT_EQ(r.out, std::string(program) + " " TAVIX_VERSION "\n") << program;
    EXPECT_EQ(r.err, "") << program;
  }
}

TEST(ProgramHelp, EveryProgramAnswersHelpOnADesktop) {
  XvfbDesktop desktop;
  // A machine that cannot start the virtual desktop skips the test with the reason instead of
  // failing it.
  if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
  RunOptions o;
  o.unset = {"QT_QPA_PLATFORM"};
  o.timeout = std::chrono::seconds(20);
  expectHelp(o, "on a desktop");
}

TEST(MakerWithoutADisplay, TheCommandLineFormMakesTheProgramAndTheWindowFormSaysWhy) {
  ScratchDir dir;
  dir.write("hello.tvx", "End\n");
  RunOptions o = withoutDisplay();
  // The script and output names below are relative, so they land in the scratch folder.
  o.workingDirectory = dir.path();
  const RunResult made =
      runBuilt("TVX_make", {"--template", builtProgram("tavix"), "--script", "hello.tvx", "--output", "hello"}, o);
  EXPECT_EQ(made.exitCode, 0) << made.err;
  struct stat st{};
  EXPECT_EQ(stat(dir.path("hello").c_str(), &st), 0);
  // No arguments ask for the window form, which must end with its own message and status 1.
  const RunResult window = runBuilt("TVX_make", {}, o);
  EXPECT_EQ(window.exitCode, 1) << "no abort in Qt's platform plugin";
  EXPECT_NE(window.err.find("TVX_make: no display"), std::string::npos) << window.err;
}

// One decision of whether there is a display: where there is none that the
// kit can use (none named, a named one that does not open, a Wayland session
// alone), every windowed program says so and ends, never aborting in Qt, and
// tavix runs headless.
TEST(NoUsableDisplay, EveryProgramSaysSoOrRunsHeadless) {
  ScratchDir dir;
  dir.write("hello.tvx", "MessageBox(OK, 1, NOICON, \"hi\", \"t\", R)\nEnd\n");
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
  };
  const Case cases[] = {
      {"none named", {}},
      {"an X display that does not open", {{"DISPLAY", ":97"}}},
      {"a Wayland session alone", {{"WAYLAND_DISPLAY", "wayland-97"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions o = withoutDisplay();
    o.env = c.env;
    o.env["TAVIX_CLIPBOARD"] = dir.path("clipboard");
    o.workingDirectory = dir.path();
    for (const char* program : {"TVX_make", "ravelle", "stampw"}) {
      const RunResult r = runBuilt(program, {}, o);
      EXPECT_EQ(r.exitCode, 1) << program << ": " << r.err;
      EXPECT_NE(r.err.find("no display"), std::string::npos) << program << ": " << r.err;
      EXPECT_EQ(r.err.find("qt."), std::string::npos) << program << " reached Qt: " << r.err;
    }
    const RunResult tavix = runBuilt("tavix", {"hello.tvx"}, o);
    EXPECT_EQ(tavix.exitCode, 0) << tavix.err;
  }
}

TEST(DesktopRun, NothingIsSaidAboutTheRuntimeDirectory) {
  XvfbDesktop desktop;
  if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
  ScratchDir dir;
  dir.write("wait.tvx", "WaitInput(300)\nClipboardPut(\"x\", R)\n");
  RunOptions o;
  o.unset = {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
  o.workingDirectory = dir.path();
  o.timeout = std::chrono::seconds(20);
  const RunResult r = runBuilt("tavix", {"wait.tvx"}, o);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  // The windows of the other programs, for a moment.
  const std::pair<const char*, std::vector<std::string>> others[] = {
      {"TVX_make", {}}, {"ravelle", {}}, {"stampw", {}}, {"winhelp", {"missing.hlp"}}};
  for (const auto& [program, args] : others) {
    RunOptions quick = o;
    quick.timeout = std::chrono::milliseconds(2500);
    const RunResult shown = runBuilt(program, args, quick);
    EXPECT_TRUE(shown.timedOut) << program << " kept its window open";
    EXPECT_EQ(shown.err.find("XDG_RUNTIME_DIR"), std::string::npos) << program << ": " << shown.err;
  }
}

}  // namespace
}  // namespace tavix_test

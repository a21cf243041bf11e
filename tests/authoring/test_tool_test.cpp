// tavix --test as a user runs it on a folder of cases: the report, the
// exit status, the transcript's diff, the picture of differing pixels,
// --update, runs at once, and a run that does not end.
#include <gtest/gtest.h>

#include <string>

#include "gdi/bitmap.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace tavix_test {
namespace {

// Runs the built tavix program with --test on small scripts written into a scratch folder, then
// checks its exit status, what it printed and the files it left. Most tests first run with
// --update, which records a transcript and a picture beside a script, then change something and
// run again to compare. A case with no recording fails, so that order matters. The options built
// here make the scratch folder the working directory, so relative case names read the same in the
// reports, and drop variables of the caller's environment that could change a run.
RunOptions inFolder(const ScratchDir& d) {
  RunOptions o;
  o.workingDirectory = d.path();
  o.unset = {"DISPLAY", "WAYLAND_DISPLAY", "TAVIX_INPUT", "TAVIX_TRANSCRIPT", "TAVIX_SNAPSHOT"};
  o.env["TAVIX_INI"] = d.path("tavix.ini");
  o.timeout = std::chrono::seconds(120);
  return o;
}

const char* const kGreeting = "MessageBox(OK, 1, INFORMATION, \"Hi\", \"Greeting\", A)\n";
const char* const kSquare =
    "UseCoordinates(PIXEL)\nUseBrush(SOLID, 255,0,0)\nDrawRectangle(10,10, 20,20)\nWaitInput(10)\n";

TEST(TestTool, UpdateKeepsWhatTheRunsDidAndTheNextRunPasses) {
  ScratchDir d;
  d.write("cases/greet.tvx", kGreeting);
  d.write("cases/square.tvx", kSquare);
  d.write("cases/ask.tvx", "TextBox(\"Name?\", \"Who\", Name$, S)\nMessageBox(OK, 1, INFORMATION, Name$, \"You\", A)\n");
  d.write("cases/ask.input", "answer textbox \"Ann\"\n");
  const RunResult first = runBuilt("tavix", {"--test", "cases"}, inFolder(d));
  // No case has a transcript yet, and having nothing to compare with counts as a failure.
  EXPECT_EQ(first.exitCode, 1);
  EXPECT_NE(first.out.find("FAIL    cases/ask.tvx\n  nothing to compare with: `tavix --test --update cases/ask.tvx`"),
            std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("0 passed, 3 failed\n"), std::string::npos) << first.out;

  const RunResult update = runBuilt("tavix", {"--test", "--update", "cases"}, inFolder(d));
  EXPECT_EQ(update.exitCode, 0) << update.out << update.err;
  EXPECT_NE(update.out.find("updated cases/greet.tvx\n  wrote cases/greet.transcript\n  wrote cases/greet.png\n"),
            std::string::npos)
      << update.out;
  // The answer comes from ask.input, which belongs to ask.tvx by its base name.
  EXPECT_NE(d.read("cases/ask.transcript").find("answer=\"Ann\""), std::string::npos);
  EXPECT_NE(d.read("cases/greet.transcript").find("snapshot file=\"greet.png\"\n"), std::string::npos);
  gdi::Bitmap picture;
  ASSERT_TRUE(gdi::readPng(d.path("cases/square.png"), picture));
  EXPECT_EQ(picture.pixel(15, 15), gdi::rgb(255, 0, 0));

  const RunResult again = runBuilt("tavix", {"--test", "cases"}, inFolder(d));
  EXPECT_EQ(again.exitCode, 0) << again.out;
  // The whole output is compared, which pins the order too: by name, not in the order the files
  // were written above.
  EXPECT_EQ(again.out, "ok      cases/ask.tvx\nok      cases/greet.tvx\nok      cases/square.tvx\n3 passed, 0 failed\n");
  // Nothing changed: an update writes nothing.
  const RunResult still = runBuilt("tavix", {"--test", "--update", "cases"}, inFolder(d));
  EXPECT_EQ(still.out.find("wrote"), std::string::npos) << still.out;
}

TEST(TestTool, AChangedRunShowsTheTranscriptsDiffAndWherePixelsDiffer) {
  ScratchDir d;
  d.write("square.tvx", kSquare);
  ASSERT_EQ(runBuilt("tavix", {"--test", "--update", "square.tvx"}, inFolder(d)).exitCode, 0);
  // Both recordings must now differ. The square loses columns 10 and 11 over ten rows, 20 pixels;
  // column 12 turns from fill to edge only between the top and bottom rows, which were edge
  // already, 8 more: 28 in all. Beep in place of WaitInput changes the transcript.
  d.write("square.tvx", "UseCoordinates(PIXEL)\nUseBrush(SOLID, 255,0,0)\nDrawRectangle(12,10, 20,20)\nBeep\n");
  const RunResult r = runBuilt("tavix", {"--test", "--output", d.path("pictures"), "square.tvx"}, inFolder(d));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("FAIL    square.tvx\n  the transcript differs:\n--- square.transcript\n+++ square.tvx, this run\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n+beep\n"), std::string::npos) << r.out;
  // The left edge moved from x 10 to 12: column 10 white now, 11 white
  // where it was red or edge, 12 edge where it was red.
  EXPECT_NE(r.out.find("the picture differs from square.png in 28 pixels, within x 10..12, y 10..19\n"),
            std::string::npos)
      << r.out;
  gdi::Bitmap diff;
  ASSERT_TRUE(gdi::readPng(d.path("pictures/square.diff.png"), diff)) << r.out;
  // (10,15) lies in a changed column and is marked red. (15,15) is red in both runs, so it would
  // be red here too if the picture were a plain copy of either.
  EXPECT_EQ(diff.pixel(10, 15), gdi::rgb(255, 0, 0));
  EXPECT_NE(diff.pixel(15, 15), gdi::rgb(255, 0, 0));
  EXPECT_TRUE(fileExists(d.path("pictures/square.png")));
  EXPECT_NE(r.out.find("0 passed, 1 failed\n"), std::string::npos);
}

TEST(TestTool, CasesRunAtOnceAndAreReportedInTheirOrder) {
  // Each waits, in real time, for the other to have started.
  ScratchDir d;
  // Makes a folder of its own, then looks for the other script's folder up to 150 times with a
  // wait between looks. N reaches 150 after the last look, and the script falls through to "gave
  // up".
  auto meeting = [](const char* mine, const char* other) {
    return std::string("DirMake(\"") + mine + "\", R)\nSet N = 0\nLook: DirChange(\"" + other +
           "\", Met)\nIf Met = 1 Then Goto Done\nSet N = N + 1\nIf N < 150 Then WaitInput(20) | Goto Look\n"
           "MessageBox(OK, 1, INFORMATION, \"gave up\", \"\", A) | End\n"
           "Done: MessageBox(OK, 1, INFORMATION, \"met\", \"\", A)\n";
  };
  d.write("a.tvx", meeting("a-started", "b-started"));
  d.write("b.tvx", meeting("b-started", "a-started"));
  RunOptions o = inFolder(d);
  o.env["TAVIX_REALTIME"] = "1";
  // Without a path the cases are those of the working directory. Two jobs are needed for the
  // scripts to meet. The exit status alone would not show it, as an update would record "gave up"
  // just as well, so the transcripts are read.
  ASSERT_EQ(runBuilt("tavix", {"--test", "--update", "-j", "2"}, o).exitCode, 0);
  EXPECT_NE(d.read("a.transcript").find("text=\"met\""), std::string::npos) << d.read("a.transcript");
  EXPECT_NE(d.read("b.transcript").find("text=\"met\""), std::string::npos) << d.read("b.transcript");
  // One at a time, the first gives up waiting (and fails); the second
  // finds it had started.
  shellOutput("rmdir '" + d.path("a-started") + "' '" + d.path("b-started") + "'");
  // The folders had to go first: with b-started left over, a.tvx would find it at once and pass.
  const RunResult alone = runBuilt("tavix", {"--test", "--jobs=1"}, o);
  EXPECT_EQ(alone.exitCode, 1);
  // rfind with position 0 matches only at the start of the text, so this asks what the report
  // begins with.
  EXPECT_EQ(alone.out.rfind("FAIL    a.tvx\n", 0), 0u) << alone.out;
  EXPECT_NE(alone.out.find("\nok      b.tvx\n1 passed, 1 failed\n"), std::string::npos) << alone.out;
}

TEST(TestTool, ACaseNamedToForgeTheReportOrTellTheTerminalIsShownEscaped) {
  // A folder someone else filled: one case whose name would print as a line
  // saying another passed, in red.
  ScratchDir d;
  // The line feed would start a new report line and the escape byte a terminal colour sequence.
  const std::string forged = "x.tvx\nok      \x1B[32mall";
  d.write("cases/" + forged + ".tvx", kGreeting);
  d.write("cases/greet.tvx", kGreeting);
  ASSERT_EQ(runBuilt("tavix", {"--test", "--update", "cases/greet.tvx"}, inFolder(d)).exitCode, 0);
  const RunResult r = runBuilt("tavix", {"--test", "cases"}, inFolder(d));
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.find('\x1B'), std::string::npos) << r.out;
  // The line feed becomes a backslash and n, the escape byte \x1b, both in the heading and in the
  // suggested command.
  const std::string shown = "cases/x.tvx\\nok      \\x1b[32mall.tvx";
  EXPECT_EQ(r.out.rfind("ok      cases/greet.tvx\nFAIL    " + shown +
                            "\n  nothing to compare with: `tavix --test --update " + shown + "`",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find(".png\n1 passed, 1 failed\n"), std::string::npos) << r.out;
}

TEST(TestTool, ARunThatDoesNotEndInTimeFailsAndTheOthersGoOn) {
  ScratchDir d;
  d.write("forever.tvx", "Loop: WaitInput(1000) | Goto Loop\n");
  d.write("greet.tvx", kGreeting);
  RunOptions o = inFolder(d);
  o.env["TAVIX_REALTIME"] = "1";
  // Recorded by name, so that the endless script is not run here, where no --timeout is given.
  ASSERT_EQ(runBuilt("tavix", {"--test", "--update", "greet.tvx"}, o).exitCode, 0);
  // With a transcript present, even an empty one, the case is not one with nothing to compare
  // with; the time limit is what the report has to name.
  d.write("forever.transcript", "");
  const RunResult r = runBuilt("tavix", {"--test", "--timeout", "1"}, o);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("FAIL    forever.tvx\n  did not end within 1 s: stopped\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ok      greet.tvx\n1 passed, 1 failed\n"), std::string::npos) << r.out;
}

TEST(TestTool, ACommandLineItCannotTakeIsSaid) {
  ScratchDir d;
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--test", "--jobs=0"}, "--jobs takes a number of runs"},
      {{"--test", "--frobnicate"}, "unknown option --frobnicate"},
      {{"--test", "nothing here"}, "no such file or folder: \"nothing here\""},
      {{"--test"}, "no *.tvx script in \".\""},
  };
  for (const Case& c : cases) {
    const RunResult r = runBuilt("tavix", c.args, inFolder(d));
    // Status 2 sets a command line that cannot be used apart from status 1, a case that failed.
    // The scratch folder stays empty, which the last row relies on.
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  const RunResult help = runBuilt("tavix", {"--test", "--help"}, inFolder(d));
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: tavix --test ", 0), 0u);
}

}  // namespace
}  // namespace tavix_test

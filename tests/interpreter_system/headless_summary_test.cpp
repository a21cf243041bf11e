// A run without a display and without a transcript says at its end, on
// standard error, what it showed and how it ended; a made program says it
// under its own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/interpreter_system/scratch_run.h"

namespace {

using tavix_test::RunOptions;
using tavix_test::RunResult;
using tavix_test::ScratchDir;

using tavix_test::scratchRun;

// N is raised before the box and tested after it, so the loop shows 12 boxes, for N = 1 to 12. The
// text box makes 13 boxes and dialogs in all. The End after it stops the run, so the label Done is
// reached only through the button, which a run without input does not press.
const char* kGreeter =
    "Set N = 0\n"
    "Loop: Set N = N + 1\n"
    "MessageBox(OKCANCEL, 1, INFORMATION, \"Greeting\", \"Hello\", A)\n"
    "If N < 12 Then Goto Loop\n"
    "Button(10,10, 70,34, \"OK\", Done)\n"
    "TextBox(\"Your name?\", \"Ask\", Name$, S)\n"
    "End\n"
    "Done: End\n";

TEST(HeadlessSummary, ARunWithoutATranscriptSaysWhatItShowedAndHowItEnded) {
  ScratchDir scratch;
  scratch.write("greet.tvx", kGreeter);
  // The input holds one answer for a message box: the first box takes cancel, and the other 11
  // fall back to their default, ok.
  scratch.write("greet.input", "answer messagebox cancel\nanswer textbox \"Ann\"\n");
  RunOptions options = scratchRun(scratch);
  options.env["TAVIX_INPUT"] = scratch.path("greet.input");
  // No --headless is given, so the program looks for a display itself and its notice about finding
  // none comes first on standard error. The runs below that pass --headless do not expect that
  // line.
  const RunResult run = tavix_test::runBuilt("tavix", {"greet.tvx"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // The whole text is compared. Of the 13 boxes and dialogs 8 are listed and 13 - 8 = 5 are only
  // counted, the text box with its answer "Ann" among them. A change to the script's loop must
  // change that count here too.
  EXPECT_EQ(run.err,
            "tavix: no display can be opened; running headless\n"
            "tavix: ran without a display; what a user would have seen:\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=cancel\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  messagebox caption=\"Hello\" text=\"Greeting\" style=0x0041 answer=ok (default)\n"
            "  ... and 5 more boxes and dialogs\n"
            "  also: 1 button, 1 menu bar\n"
            "  end reason=\"END\"\n"
            "tavix: every line with TAVIX_TRANSCRIPT=FILE (- for standard output), the window's picture with "
            "TAVIX_SNAPSHOT=FILE.png, answers from TAVIX_INPUT=FILE (" TAVIX_SOURCE_DIR "/docs/headless.md)\n");
}

TEST(HeadlessSummary, ATranscriptAskedForOrAStartThatFailedGivesNone) {
  ScratchDir scratch;
  scratch.write("greet.tvx", kGreeter);
  RunOptions transcript = scratchRun(scratch);
  // A transcript sent to /dev/null is still one asked for, so it silences the summary although
  // nobody can read it.
  transcript.env["TAVIX_TRANSCRIPT"] = "/dev/null";
  const RunResult quiet = tavix_test::runBuilt("tavix", {"--headless", "greet.tvx"}, transcript);
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.err, "");
  const RunResult missing = tavix_test::runBuilt("tavix", {"--headless", "missing.tvx"}, scratchRun(scratch));
  EXPECT_EQ(missing.exitCode, 1);
  // The error is all there is on standard error: a run that never started has nothing to sum up.
  EXPECT_EQ(missing.err, "tavix: cannot open the script \"missing.tvx\": No such file or directory\n");
}

// Without a script tavix asks for one with a file dialog, which a run
// without input cancels: the user is told so, not left with a bare status 1.
TEST(HeadlessSummary, AStartWithoutAScriptSaysItsFileDialogWasCancelled) {
  ScratchDir scratch;
  const RunResult run = tavix_test::runBuilt("tavix", {"--headless"}, scratchRun(scratch));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "tavix: no script: none was named and the file dialog asking for one was cancelled\n");
}

TEST(HeadlessSummary, AMadeProgramSpeaksUnderItsOwnName) {
  ScratchDir scratch;
  scratch.write("greet.tvx", "MessageBox(OK, 1, INFORMATION, \"Hi\", \"Greeter\", A)\n");
  // The made program must exist before it can be run, so a failure here ends the test at the
  // ASSERT instead of failing again on a missing file.
  const RunResult made = tavix_test::runBuilt(
      "TVX_make", {"--template", tavix_test::builtProgram("tavix"), "--script", "greet.tvx", "--output", "greeter"},
      scratchRun(scratch));
  ASSERT_EQ(made.exitCode, 0) << made.err;
  const RunResult run = tavix_test::runProgram(scratch.path("greeter"), {}, scratchRun(scratch));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // rfind with position 0 can match only at the very start, so this checks how the text begins and
  // leaves the lines after it open.
  EXPECT_EQ(run.err.rfind("greeter: no display can be opened; running headless\n"
                          "greeter: ran without a display; what a user would have seen:\n"
                          "  messagebox caption=\"Greeter\" text=\"Hi\" style=0x0040 answer=ok (default)\n",
                          0),
            0u)
      << run.err;
  // The search minds upper and lower case, so the TAVIX_INPUT in the last line is no match.
  EXPECT_EQ(run.err.find("tavix"), std::string::npos) << run.err;
  // Its user has no kit to read about: the last line names no document.
  const std::string end = "answers from TAVIX_INPUT=FILE\n";
  // The min keeps the start of the substring from wrapping below zero, and substr from throwing,
  // when the text is shorter than the expected end; the comparison then simply fails.
  EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), end.size())), end) << run.err;
}

}  // namespace

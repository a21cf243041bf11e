// The static check: what it says of scripts, line, column and text, and
// the tool's output and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/check/script_check.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using interp::check::checkScript;
using interp::check::Finding;
using interp::check::findingLine;

// Checks the script under the fixed name s.tvx and formats each finding as the tool prints it, so
// one string covers line, column, severity and text. An empty result means the checker had nothing
// to say.
std::vector<std::string> findings(const std::string& script) {
  std::vector<std::string> out;
  for (const Finding& f : checkScript(script)) out.push_back(findingLine("s.tvx", f));
  return out;
}

// The lists are compared whole: a case fails on a missing finding, an extra one or a different
// order.
struct CheckCase {
  const char* name;
  std::string script;
  std::vector<std::string> said;
};

// Sets an event list before waiting and defines the label it names, so it adds no findings.
// Appended at the end, it leaves the line numbers before it alone. It must stay above kCases,
// whose initializer uses it: globals in one source file are initialized from top to bottom.
const std::string kWait = "SetKeyboard(13, Done)\nWaitInput()\nDone: End\n";  // a script that waits properly

// Lines and columns count from 1, and the column is that of the token at fault. In "DrawLine(1, 2,
// 3)" that is 17, the closing parenthesis found where a comma was due. Names are reported in
// capitals however the script spells them. Errors are given even for lines that cannot be reached,
// while the warnings depend on the paths through the script: a name set before a loop counts as
// set on each pass, and a RETURN is accepted when a GOSUB leads to it.
const CheckCase kCases[] = {
    {"a clean script", "UseCoordinates(PIXEL)\nSet A$ = \"x\"\nDrawText(1, 1, A$)\n" + kWait, {}},
    {"an unknown command", "Beep\nFrobnicate(1, 2)\n", {"s.tvx:2:1: error: Syntax error: unknown command FROBNICATE"}},
    {"an argument too few",
     "DrawLine(1, 2, 3)\n",
     {"s.tvx:1:17: error: Syntax error: \",\" was expected"}},
    {"a number where a text is wanted",
     "DrawText(1, 1, 5)\n",
     {"s.tvx:1:16: error: Syntax error: a text or a string variable was expected"}},
    {"an unknown keyword",
     "SetWindow(LARGER)\n",
     {"s.tvx:1:11: error: Syntax error: one of MINIMIZE, MAXIMIZE, RESTORE was expected"}},
    {"a number too large", "Set N = 70000\n", {"s.tvx:1:9: error: Number is too large"}},
    {"a colour above 255", "UsePen(SOLID, 1, 0, 300, 0)\n", {"s.tvx:1:21: error: Color value greater than 255"}},
    {"a jump to no label", "Goto Nowhere\n", {"s.tvx:1:6: error: Label not found: no label is named NOWHERE"}},
    {"a label defined twice", "Start: Beep\nSTART: Beep\n", {"s.tvx:2:1: error: Label is multidefined"}},
    {"a parenthesis missing at the end, said where the statement began",
     "Beep\nDrawLine(1, 2,\n  3, 4\n",
     {"s.tvx:4:1: error: Syntax error: \")\" was expected (in the statement that begins on line 2)"}},
    {"an error on a line nothing reaches is still an error",
     "End\nGoto Nowhere\n",
     {"s.tvx:2:6: error: Label not found: no label is named NOWHERE"}},
    {"a text read before it is set",
     "DrawText(1, 1, Name$)\nSet Name$ = \"x\"\n",
     {"s.tvx:1:16: warning: NAME$ is read before any statement sets it: it is empty here"}},
    {"a text set before it is read on every way there",
     "Set N$ = \"x\"\nLoop: DrawText(1, 1, N$)\nGoto Loop\n",
     {}},
    {"a RETURN no GOSUB leads to",
     "Beep\nReturn\n",
     {"s.tvx:2:1: warning: RETURN that no GOSUB leads to: it stops the script with \"RETURN without GOSUB\""}},
    {"a RETURN of a subroutine",
     "Gosub Sub\nEnd\nSub: Beep\nReturn\n",
     {}},
    {"a wait that only closing ends",
     "WaitInput()\n",
     {"s.tvx:1:1: warning: WAITINPUT() with no event list set: only closing the window ends this wait"}},
    {"a timed wait needs no list", "WaitInput(100)\n", {}},
    {"what an input reaches is reached", "SetMouse(0, 0, 10, 10, Hit, X, Y)\nWaitInput()\nHit: Beep\n", {}},
    {"a false IF goes on at the next line", "If 1 = 2 Then Goto Done\nBeep\nDone: End\n", {}},
};

TEST(ScriptCheck, SaysWhereAndWhat) {
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findings(c.script), c.said);
  }
}

TEST(ScriptCheck, TheLimitsOfScriptsAndVariables) {
  // One byte over the limit gives a single finding at the very start; exactly 65533 bytes must
  // still pass, and blanks alone are a clean script.
  EXPECT_EQ(findings(std::string(65534, ' ')),
            std::vector<std::string>{"s.tvx:1:1: error: Script file is larger than 65533 bytes"});
  EXPECT_EQ(findings(std::string(65533, ' ')), std::vector<std::string>{});
  std::string many;
  for (int i = 0; i <= 500; ++i) many += "Set V" + std::to_string(i) + " = 1\n";
  EXPECT_EQ(findings(many), std::vector<std::string>{
                                "s.tvx:501:5: error: Too many numeric variables: the script names more than 500"});
}

TEST(ScriptCheck, TheToolWritesOneLineEachAndSaysWhetherThereWasAnError) {
  tavix_test::ScratchDir dir;
  dir.write("good.tvx", "Beep\n");
  dir.write("warned.tvx", "WaitInput()\n");
  dir.write("bad name é.tvx", "Beep\nFrobnicate\n");
  // Status 0 covers clean scripts and mere warnings, 1 an error or an unreadable file, and 2 a
  // wrong command line, which leaves standard output empty. With several files a single error
  // decides the status, and the clean ones print nothing.
  struct Run {
    std::vector<std::string> args;
    int status;
    std::string out;
  } runs[] = {
      {{"--check", dir.path("good.tvx")}, 0, ""},
      {{"--check", dir.path("warned.tvx")}, 0,
       dir.path("warned.tvx") + ":1:1: warning: WAITINPUT() with no event list set: only closing the window ends "
                                "this wait\n"},
      {{"--check", dir.path("good.tvx"), dir.path("bad name é.tvx")}, 1,
       dir.path("bad name é.tvx") + ":2:1: error: Syntax error: unknown command FROBNICATE\n"},
      {{"--check", dir.path("missing.tvx")}, 1,
       dir.path("missing.tvx") + ": error: cannot read the script: No such file or directory\n"},
      {{"--check"}, 2, ""},
      {{"--check", "--frobnicate"}, 2, ""},
  };
  for (const Run& r : runs) {
    // The last argument labels a failure, so args must not be empty.
    SCOPED_TRACE(r.args.back());
    const tavix_test::RunResult result = tavix_test::runBuilt("tavix", r.args);
    EXPECT_EQ(result.exitCode, r.status) << result.err;
    EXPECT_EQ(result.out, r.out);
  }
  // Asking for help is not a usage error: it goes to standard output with status 0, unlike the
  // status 2 of the last two runs above.
  const tavix_test::RunResult help = tavix_test::runBuilt("tavix", {"--check", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("FILE:LINE:COLUMN: error: TEXT"), std::string::npos);
}

// A script that starts the check (the shell's Test) reads the findings from
// the clipboard: the lines as printed, the name in the clipboard's
// Windows-1252; a clean script leaves an empty text, not the one before.
TEST(ScriptCheck, WithClipboardTheFindingsAreLeftThereToo) {
  tavix_test::ScratchDir dir;
  dir.write("good.tvx", "Beep\n");
  dir.write("bad é.tvx", "Frobnicate\nGoto Nowhere\n");
  tavix_test::RunOptions o;
  // The clipboard is a file in the scratch folder, and no display is left in the environment, so
  // the run cannot touch the clipboard of the desktop the tests are started from.
  o.env = {{"TAVIX_INI", "/dev/null"}, {"TAVIX_CLIPBOARD", dir.path("clipboard")}};
  o.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
  // Unlike standard output, the expected text has line breaks only between findings, none after
  // the last. The é of the file name, two bytes in UTF-8 on disk, is the single byte E9 here.
  struct Run {
    std::vector<std::string> args;
    int status;
    std::string board;
  } runs[] = {
      {{"--check", "--clipboard", "--", dir.path("bad é.tvx")}, 1,
       dir.path("bad \xE9.tvx") + ":1:1: error: Syntax error: unknown command FROBNICATE\n" + dir.path("bad \xE9.tvx") +
           ":2:6: error: Label not found: no label is named NOWHERE"},
      {{"--headless", "--check", "--clipboard", dir.path("good.tvx")}, 0, ""},
      {{"--check", "--clipboard", dir.path("missing.tvx")}, 1,
       dir.path("missing.tvx") + ": error: cannot read the script: No such file or directory"},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.args.back());
    // Written anew before each run: the clean script's empty result then shows that the old text
    // was cleared, and no run can pass on what the previous one left.
    dir.write("clipboard", "what was there before");
    const tavix_test::RunResult result = tavix_test::runBuilt("tavix", r.args, o);
    EXPECT_EQ(result.exitCode, r.status) << result.err;
    EXPECT_EQ(dir.read("clipboard"), r.board);
  }
}

// A run's error on standard error: the file as named, the line, the
// message and the line as the box shows it; then what was found there.
TEST(ScriptErrors, StandardErrorNamesTheFileAndLine) {
  tavix_test::ScratchDir dir;
  dir.write("demo é.tvx", "Beep\n\nFrobnicate(1,2) | Beep\n");
  tavix_test::RunOptions quiet;
  quiet.env = {{"TAVIX_INI", "/dev/null"}, {"TAVIX_TRANSCRIPT", dir.path("transcript")}};
  // Running inside the scratch folder lets the script be named without a path, and the messages
  // must repeat the name just as it was given.
  quiet.workingDirectory = dir.path();
  const tavix_test::RunResult run = tavix_test::runBuilt("tavix", {"--headless", "demo é.tvx"}, quiet);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "demo é.tvx:3: Syntax error: Frobnicate(1,2) | Beep\ndemo é.tvx:3: unknown command FROBNICATE\n");
  EXPECT_NE(dir.read("transcript").find("messagebox caption=\"Syntax error\" text=\"Frobnicate(1,2) | Beep\""),
            std::string::npos);  // the box keeps its own text
}

}  // namespace

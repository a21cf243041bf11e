// The statement cache changes nothing a script can see: each script
// here runs its statements many times, so later passes run from records,
// and must end exactly as the run that reads every statement from the text
// (transcript, exit status, picture, variables in their order). Each case
// also names what its transcript must show, so that a run that never got
// there cannot pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/scratch_dir.h"

namespace {

struct Outcome {
  std::string transcript;
  int exitStatus = -1;
  std::vector<uint32_t> pixels;
  std::vector<uint16_t> numbers;  // in the order the variables were made
  std::vector<std::string> texts;
};

Outcome run(const std::string& script, const std::string& input, bool statementCache) {
  tavix_test::ScratchDir scratch;
  Outcome out;
  {
    platform::headless::Options options;
    options.inputText = input;
    options.transcriptPath = scratch.path("transcript");
    options.caps.horzRes = 160;
    options.caps.vertRes = 120;
    platform::headless::HeadlessPlatform platform(options);
    interp::Interpreter interpreter(platform);
    interpreter.setStatementBudget(2'000'000);
    interp::StartOptions start;
    start.scriptText = script;
    start.statementCache = statementCache;
    if (interpreter.start(start)) platform.run();
    out.exitStatus = interpreter.exitStatus();
    const gdi::Bitmap& b = interpreter.surface();
    out.pixels.assign(b.data(), b.data() + static_cast<size_t>(b.width()) * b.height());
    const interp::Variables& vars = interpreter.variables();
    for (size_t i = 0; i < vars.numericCount(); ++i) out.numbers.push_back(vars.numericValue(i));
    for (size_t i = 0; i < vars.stringCount(); ++i)
      out.texts.emplace_back(vars.stringAt(i).text(), vars.stringAt(i).length());
  }
  out.transcript = scratch.read("transcript");
  return out;
}

struct Case {
  const char* name;
  const char* script;
  const char* input;
  const char* shows;  // a line (or part of one) the transcript must have
};

const Case kCases[] = {
    // Errors of statements that ran without error many times before: the
    // message, and the line of the position, are the text path's.
    {"overflow after many additions", "Set I = 65000\nLoop: Set I = I + 1\nGoto Loop\n", "",
     "caption=\"Numeric overflow\" text=\"Loop: Set I = I + 1\""},
    {"underflow after many subtractions", "Set I = 500\nLoop: Set I = I - 1 | Goto Loop\n", "",
     "caption=\"Numeric underflow\" text=\"Loop: Set I = I - 1 | Goto Loop\""},
    {"divide by a divisor counted down to zero", "Set D = 100\nLoop: Set D = D - 1\n  Set Q = 1000 / D\nGoto Loop\n", "",
     "caption=\"Divide by zero\" text=\"  Set Q = 1000 / D\""},
    {"product that outgrows 16 bits", "Set P = 1\nLoop: Set P = P * 3 | Goto Loop\n", "",
     "caption=\"Numeric overflow\""},
    {"colour counted past 255", "Set R = 200\nLoop: UsePen(SOLID, 1, R, 0, 0)\nSet R = R + 1\nGoto Loop\n", "",
     "caption=\"Color value greater than 255\" text=\"Loop: UsePen(SOLID, 1, R, 0, 0)\""},
    {"GOSUB nesting past its limit", "Sub: Set N = N + 1\nGosub Sub\n", "",
     "caption=\"Too many GOSUB nesting levels\" text=\"Gosub Sub\""},
    {"RETURN once the subroutine is reached without GOSUB",
     "Set N = 0\nLoop: Gosub Sub\nIf N < 100 Then Goto Loop\nSub: Set N = N + 1\nReturn\n", "",
     "caption=\"RETURN without GOSUB\" text=\"Return\""},
    {"string memory used up by appending",
     "Set B$ = \"0123456789012345678901234567890123456789\"\nLoop: Set A$ = A$ + B$\nGoto Loop\n", "",
     "caption=\"Not enough string variable memory\" text=\"Loop: Set A$ = A$ + B$\""},
    // Jumps and variables.
    {"a label defined after its GOTO",
     "Set N = 0\nBack: Set N = N + 1\nIf N < 1000 Then Goto Ahead\nGoto Done\nAhead: Goto Back\n"
     "Done: Str(N, N$) | MessageBox(OK, 1, NOICON, N$, \"forward\", R)\n",
     "", "text=\"1000\""},
    {"variables made on a later pass, in the order they are met",
     "Set N = 0\nLoop: If N = 2 Then Set Second = 7\nIf N = 1 Then Set First = 5\nSet N = N + 1\n"
     "If N < 500 Then Goto Loop\nSet T = First + Second\nStr(T, T$) | MessageBox(OK, 1, NOICON, T$, \"made\", R)\n",
     "", "text=\"12\""},
    {"string variables moved down by FREEVAR between passes",
     "Set N = 0\nLoop: Set A$ = \"a\"\nSet B$ = \"b\"\nSet C$ = B$ + \"!\"\nLen(C$, L)\nFreeVar(A$)\n"
     "Set N = N + L\nIf N < 300 Then Goto Loop\nStr(N, N$)\nSet M$ = C$ + N$\nMessageBox(OK, 1, NOICON, M$, \"moved\", R)\n",
     "", "text=\"b!300\""},
    {"string IF against values that change",
     "Set N = 0\nSet A$ = \"x\"\nLoop: If A$ = \"xxxxx\" Then Goto Done\nSet A$ = A$ + \"x\"\nSet N = N + 1\n"
     "Goto Loop\nDone: Str(N, N$) | MessageBox(OK, 1, NOICON, N$, \"strings\", R)\n",
     "", "text=\"4\""},
    // The coordinate mode is applied when the statement runs, not when it
    // was read.
    {"a line drawn in both coordinate modes",
     "Set N = 0\nLoop: DrawLine(0, N, 50, N)\nSet N = N + 10\nIf N = 40 Then UseCoordinates(PIXEL)\n"
     "If N < 80 Then Goto Loop\nMessageBox(OK, 1, NOICON, \"drawn\", \"lines\", R)\n",
     "", "caption=\"lines\""},
    // Event lists are read again at each input, with the values of then.
    {"a mouse region that moves between clicks",
     "UseCoordinates(PIXEL)\nSet W = 10\nSet Hits = 0\nSetMouse(0, 0, W, W, Hit, X, Y)\nWait: WaitInput()\n"
     "Hit: Set Hits = Hits + 1\nSet W = W + 20\nIf Hits < 3 Then Goto Wait\n"
     "Str(Hits, H$) | Str(X, X$) | Set M$ = H$ + X$ | MessageBox(OK, 1, NOICON, M$, \"clicks\", R)\n",
     "click 5 5\nclick 25 25\nclick 45 5\nclick 100 100\n", "text=\"345\""},
    {"keys handled by the same cached statements each time",
     "Set K = 0\nSetKeyboard(\"a\", Key)\nWait: WaitInput()\nKey: Set K = K + 1\nIf K < 4 Then Goto Wait\n"
     "Str(K, K$) | MessageBox(OK, 1, NOICON, K$, \"keys\", R)\n",
     "char a\nchar a\nchar a\nchar a\n", "text=\"4\""},
    {"a key list naming a string variable made again between keys",
     "Set K$ = \"a\"\nSet N = 0\nSetKeyboard(K$, Key)\nWait: WaitInput()\nKey: Set N = N + 1\nFreeVarAll\n"
     "Set K$ = \"b\"\nIf N < 3 Then Goto Wait\nStr(N, N$) | MessageBox(OK, 1, NOICON, N$, \"remade\", R)\n",
     "char a\nchar a\nchar b\nchar b\n", "text=\"3\""},
    // A string variable FREEVAR took out is put back, empty and last, by a
    // record that names it, as reading its name would.
    {"a record naming a freed variable",
     "Set N = 0\nLoop: Set A$ = B$ + \"a\"\nSet B$ = A$\nFreeVar(A$)\nSet C$ = \"c\"\nFreeVar(B$)\nSet N = N + 1\n"
     "If N < 200 Then Goto Loop\nSet M$ = C$ + B$\nMessageBox(OK, 1, NOICON, M$, \"freed\", R)\n",
     "", "text=\"c\""},
    {"a button list whose texts were freed",
     "UseCoordinates(PIXEL)\nSet T$ = \"one\"\nButton(0,0,20,20,T$,Hit, 20,0,40,20,U$,Hit)\nWait: WaitInput()\n"
     "Hit: Set N = N + 1\nFreeVarAll\nSet V$ = \"v\"\nIf N < 3 Then Goto Wait\n"
     "Str(N, N$) | MessageBox(OK, 1, NOICON, N$, \"pressed\", R)\n",
     "button \"one\"\nbutton \"one\"\nbutton \"one\"\n", "text=\"3\""},
    {"clicks in millimetres, then in pixels",
     "SetMouse(0, 0, 50, 50, Hit, X, Y)\nWait: WaitInput()\nHit: Set N = N + 1\nSet S = S + X\n"
     "If N = 2 Then UseCoordinates(PIXEL)\nIf N < 4 Then Goto Wait\n"
     "Str(S, S$) | MessageBox(OK, 1, NOICON, S$, \"mixed\", R)\n",
     "click 10 10\nclick 12 12\nclick 30 30\nclick 60 60\nclick 40 40\n", "caption=\"mixed\""},
};

TEST(StatementCache, RunsAsReadingFromTheText) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome cached = run(c.script, c.input, true), read = run(c.script, c.input, false);
    EXPECT_NE(read.transcript.find(c.shows), std::string::npos) << read.transcript;
    EXPECT_EQ(cached.transcript, read.transcript);
    EXPECT_EQ(cached.exitStatus, read.exitStatus);
    EXPECT_TRUE(cached.pixels == read.pixels) << "the pictures differ";
    EXPECT_EQ(cached.numbers, read.numbers);
    EXPECT_EQ(cached.texts, read.texts);
  }
}

// A key list names K$; FREEVARALL takes it out and 500 other string
// variables fill the table, so the key's text cannot come back: reading the
// list then tries K as a number (and makes it) and stops at its "$", so no
// key matches, cached or not.
TEST(StatementCache, AListWhoseTextCannotComeBackIsReadFromTheText) {
  std::string script = "Set K$ = \"a\"\nSetKeyboard(K$, Key, 13, Enter)\nFreeVarAll\n";
  for (int i = 0; i < 500; ++i) script += "Set S" + std::to_string(i) + "$ = \"\"\n";
  script += "Wait: WaitInput()\nKey: Set N = N + 1 | Goto Wait\nEnter: Set E = E + 1\n"
            "Str(E, E$) | MessageBox(OK, 1, NOICON, E$, \"enter\", R)\n";
  const Outcome cached = run(script, "char a\nkey 13\n", true), read = run(script, "char a\nkey 13\n", false);
  EXPECT_NE(read.transcript.find("input key vk=13"), std::string::npos) << read.transcript;
  EXPECT_EQ(read.transcript.find("caption=\"enter\""), std::string::npos) << read.transcript;
  EXPECT_EQ(read.numbers.size(), 1u);  // K, from the key read as a number
  EXPECT_EQ(cached.transcript, read.transcript);
  EXPECT_EQ(cached.numbers, read.numbers);
  EXPECT_EQ(cached.texts, read.texts);
}

// The option alone turns the cache off: the environment's switch is the
// program's to read (main), not the interpreter's.
TEST(StatementCache, TheOptionAloneTurnsItOff) {
  struct Setting {
    bool option;
    const char* environment;  // nullptr: unset
  };
  const Setting kSettings[] = {{true, nullptr}, {false, nullptr}, {true, "0"}, {false, "1"}};
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(std::string(s.option ? "option on, " : "option off, ") + (s.environment ? s.environment : "unset"));
    if (s.environment) setenv("TAVIX_STATEMENT_CACHE", s.environment, 1);
    else unsetenv("TAVIX_STATEMENT_CACHE");
    platform::headless::Options options;
    platform::headless::HeadlessPlatform platform(options);
    interp::Interpreter interpreter(platform);
    interp::StartOptions start;
    start.scriptText = "WaitInput()\n";
    start.statementCache = s.option;
    interpreter.start(start);
    EXPECT_EQ(interpreter.statementCacheOn(), s.option);
  }
  unsetenv("TAVIX_STATEMENT_CACHE");
}

}  // namespace

// The statement budget (what fuzzing relies on to end endless scripts)
// ends every kind of endless loop, also one that waits on each pass and so
// leaves the statement loop before it has run many statements.
#include <gtest/gtest.h>

#include <string>

#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/scratch_dir.h"

namespace {

struct EndlessScript {
  const char* name;
  const char* text;
};

const EndlessScript kEndless[] = {
    {"a jump to itself", "Loop: Goto Loop\n"},
    {"a wait of no time on each pass", "Wait: WaitInput(0)\nGoto Wait\n"},
    {"a timed wait and a subroutine", "Again: WaitInput(5) | Gosub Sub | Goto Again\nSub: Return\n"},
};

TEST(StatementBudget, EndsEveryEndlessLoop) {
  for (const EndlessScript& script : kEndless) {
    SCOPED_TRACE(script.name);
    tavix_test::ScratchDir scratch;
    platform::headless::Options options;
    options.inputText = "";
    options.transcriptPath = scratch.path("transcript");
    {
      platform::headless::HeadlessPlatform platform(options);
      interp::Interpreter interpreter(platform);
      interpreter.setStatementBudget(1000);
      interp::StartOptions start;
      start.scriptText = script.text;
      // A loop that never waits ends within start-up's first run already.
      if (interpreter.start(start)) platform.run();
      EXPECT_TRUE(interpreter.ended());
    }
    EXPECT_NE(scratch.read("transcript").find("statement budget used up"), std::string::npos)
        << scratch.read("transcript");
  }
}

}  // namespace

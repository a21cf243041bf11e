// The trace: each statement as it runs, jumps, inputs taken and results,
// bounded; and a traced run does what an untraced one does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "interpreter/core/interpreter.h"
#include "interpreter/trace/trace_writer.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/scratch_dir.h"

namespace {

// What the trace writer wrote, and the headless platform's own record of the same run.
struct Traced {
  std::string trace, transcript;
};

// Runs a script on the headless platform with the given input and collects both records. With
// traced false no writer is handed over, so the trace stays empty.
Traced run(const std::string& script, const std::string& input, size_t maxLines, bool traced = true) {
  tavix_test::ScratchDir scratch;
  char* text = nullptr;
  size_t size = 0;
  // The stream keeps its text in memory it allocates itself. text and size are only reliable after
  // a flush or close, so they are read after fclose(), and the buffer must then be freed. The
  // inner block makes sure the writer is gone before its stream is closed.
  std::FILE* out = open_memstream(&text, &size);
  {
    platform::headless::Options options;
    options.inputText = input;
    options.transcriptPath = scratch.path("transcript");
    platform::headless::HeadlessPlatform platform(options);
    interp::TraceWriter writer(out, maxLines);
    interp::Interpreter interpreter(platform);
    interp::StartOptions start;
    start.scriptText = script;
    if (traced) start.trace = &writer;
    if (interpreter.start(start)) platform.run();
  }
  std::fclose(out);
  Traced t{std::string(text, size), scratch.read("transcript")};
  std::free(text);
  return t;
}

const char* const kScript =
    "Set N = 0\n"
    "Loop: Set N = N + 1\n"
    "If N < 2 Then Goto Loop\n"
    "Gosub Sub | Str(N, N$)\n"
    "SetKeyboard(13, Done)\n"
    "WaitInput()\n"
    "Done: Set Q = 7 / 0\n"
    "Sub: Return\n";

TEST(Trace, EachStatementJumpInputAndResult) {
  EXPECT_EQ(run(kScript, "key 13\n", interp::TraceWriter::kMaxLines).trace,
            "script:1: Set N = 0\n"
            "script:2: Loop:\n"
            "script:2: Set N = N + 1\n"
            "script:3: If N < 2 Then\n"
            "script:3: Goto Loop\n"
            "  -> Loop (line 2)\n"
            "script:2: Loop:\n"
            "script:2: Set N = N + 1\n"
            "script:3: If N < 2 Then\n"
            "  false: the rest of the line is passed over\n"
            "script:4: Gosub Sub\n"
            "  -> Sub (line 8)\n"
            "script:8: Sub:\n"
            "script:8: Return\n"
            "  -> line 4\n"
            "script:4: Str(N, N$)\n"
            "  N$ = \"2\"\n"
            "script:5: SetKeyboard(13, Done)\n"
            "script:6: WaitInput()\n"
            "script:5: input key 13: entry 1 -> Done (line 7)\n"
            "script:7: Done:\n"
            "script:7: Set Q = 7 / 0\n"
            "script:7: error: Divide by zero\n");
}

// Past its bound the trace says so once, the run goes on untraced and
// ends as it would have; the error that ends it is still said.
TEST(Trace, ItsBoundIsKeptAndTheRunIsTheSame) {
  // The notice counts towards the bound: four statement lines and the notice make five. The final
  // error comes on top of them.
  const Traced bounded = run(kScript, "key 13\n", 5), untraced = run(kScript, "key 13\n", 5, false);
  EXPECT_EQ(bounded.trace,
            "script:1: Set N = 0\n"
            "script:2: Loop:\n"
            "script:2: Set N = N + 1\n"
            "script:3: If N < 2 Then\n"
            "script: trace: 5 lines written; the rest of the run is not traced\n"
            "script:7: error: Divide by zero\n");
  EXPECT_EQ(bounded.transcript, untraced.transcript);
  // Keeps the comparison above from passing on two empty transcripts.
  EXPECT_NE(untraced.transcript.find("caption=\"Divide by zero\""), std::string::npos);
}

}  // namespace

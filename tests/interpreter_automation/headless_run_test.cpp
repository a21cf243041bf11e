// RUN without a display and with TAVIX_RUN=1: the kit's programs really run,
// and what a windowless one leaves on the clipboard file is there when the
// script goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/interpreter_automation/script_runs.h"

namespace tavix_test {
namespace {

TEST(HeadlessRun, AWindowlessProgramHasDoneItsWorkWhenRunReturns) {
  unsetenv("DISPLAY");
  ScriptRuns runs;
  runs.write("pic.bmp", tinyBitmap());
  runs.write("report.tvx", R"(Run("DIMENSION.EXE  pic.bmp")
ClipboardGet(T$, R)
MessageBox(OK, 1, NOICON, T$, "dimension left", X)
Run("nothing-of-that-name.exe")
)");
  const pid_t run = runs.start({builtProgram("tavix"), "--headless", "report.tvx"},
                               {{"TAVIX_RUN", "1"},
                                {"TAVIX_TRANSCRIPT", runs.path("transcript.txt")},
                                {"TAVIX_CLIPBOARD", runs.path("clipboard")}});
  ASSERT_TRUE(runs.endedWith(run, 1, 20000)) << "the last RUN is an error";
  const std::string t = runs.read("transcript.txt");
  EXPECT_NE(t.find("run command=\"DIMENSION.EXE  pic.bmp\" program=\"" + builtProgram("dimension") +
                   "\" args=[\"pic.bmp\"] value=33\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("messagebox caption=\"dimension left\" text=\"24\\r\\n2\\r\\n3\\r\\n\""), std::string::npos) << t;
  EXPECT_NE(t.find("run command=\"nothing-of-that-name.exe\" value=2 (not found)\n"), std::string::npos) << t;
  EXPECT_NE(t.find("messagebox caption=\"Cannot run program\""), std::string::npos) << t;
}

// The shell's INI round trip: transfer puts a file's text on the clipboard
// for the script, and writes what the script put there back into a file.
TEST(HeadlessRun, TransferMovesAnIniFileThroughTheClipboardBothWays) {
  unsetenv("DISPLAY");
  ScriptRuns runs;
  runs.write("z!kit.ini", "[Brantis]\r\nBrantDir=C:\\WORK\r\nFastFileDel=Y\r\n");
  runs.write("ini.tvx", R"(Run("transfer.exe  z!kit.ini  R")
ClipboardGet(Ini$, R)
Instr(Ini$, "FileDel=", At)
Str(At, At$)
MessageBox(OK, 1, NOICON, At$, "flag found at", X)
Set Ini$ = "BrantDir=C:\NEW" + "
FastFileDel=N"
ClipboardPut(Ini$, Put)
Run("transfer.exe  qltools.ini  W")
)");
  const pid_t run = runs.start({builtProgram("tavix"), "--headless", "ini.tvx"},
                               {{"TAVIX_RUN", "1"},
                                {"TAVIX_TRANSCRIPT", runs.path("transcript.txt")},
                                {"TAVIX_CLIPBOARD", runs.path("clipboard")}});
  ASSERT_TRUE(runs.endedWell(run, 20000));
  const std::string t = runs.read("transcript.txt");
  // The text came with single line feeds: "[Brantis]\nBrantDir=C:\WORK\nFast" puts FileDel= at 32.
  EXPECT_NE(t.find("messagebox caption=\"flag found at\" text=\"32\""), std::string::npos) << t;
  EXPECT_EQ(runs.read("qltools.ini"), "BrantDir=C:\\NEW\nFastFileDel=N");
}

}  // namespace
}  // namespace tavix_test

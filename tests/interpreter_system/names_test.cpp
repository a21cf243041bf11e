// Names as people write them, in real runs of the kit's programs: a script,
// an input script, a transcript, a snapshot, a settings file and an output
// named in UTF-8 (accents, an emoji), used byte for byte; names a script
// builds in Windows-1252 converted once; and a host path a file dialog gave
// a script that leads FILECOPY back to its file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/interpreter_system/scratch_run.h"

namespace {

using tavix_test::RunOptions;
using tavix_test::RunResult;
using tavix_test::runBuilt;
using tavix_test::ScratchDir;

const std::string kGrin = "\xF0\x9F\x98\x80";  // an emoji: no Windows-1252 character

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using tavix_test::scratchRun;

// A file of the kit's examples.
std::string exampleFile(const std::string& name) {
  const char* source = std::getenv("TAVIX_SOURCE_DIR");
  return tavix_test::readFile(std::string(source ? source : ".") + "/examples/" + name);
}

TEST(Names, ATavixRunTakesEveryNameItIsGivenInUtf8) {
  ScratchDir scratch;
  const std::string script = "caf\xC3\xA9 " + kGrin + ".tvx";
  scratch.write(script, "MessageBox(OK, 1, INFORMATION, \"hi\", \"x\", A)\nDrawText(1, 1, \"hello\")\nWaitInput(5000)\n");
  scratch.write("\xC3\xA9ntr\xC3\xA9" + kGrin + ".input", "answer messagebox ok\nsnapshot \"s\xC3\xB6 " + kGrin + ".png\"\n");
  scratch.write("s\xC3\xA9ttings " + kGrin + ".ini", "[Headless]\nWidth=640\n");
  RunOptions options = scratchRun(scratch);
  options.env["TAVIX_INPUT"] = "\xC3\xA9ntr\xC3\xA9" + kGrin + ".input";
  options.env["TAVIX_TRANSCRIPT"] = "tr\xC3\xA4nscript " + kGrin + ".txt";
  options.env["TAVIX_SNAPSHOT"] = "p\xC3\xAF" + kGrin + ".png";
  options.env["TAVIX_INI"] = scratch.path("s\xC3\xA9ttings " + kGrin + ".ini");
  const RunResult run = runBuilt("tavix", {"--headless", script}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string transcript = scratch.read("tr\xC3\xA4nscript " + kGrin + ".txt");
  // The title is the name as shown in Windows-1252 (the emoji cannot be);
  // the answer came from the input script; the screen from the settings.
  EXPECT_TRUE(has(transcript, "window created title=\"Tavix - caf\xC3\xA9 ?.tvx\"")) << transcript;
  EXPECT_TRUE(has(transcript, "answer=ok\n")) << transcript;
  EXPECT_TRUE(has(transcript, "snapshot file=\"s\xC3\xB6 " + kGrin + ".png\"")) << transcript;
  EXPECT_TRUE(tavix_test::fileExists(scratch.path("s\xC3\xB6 " + kGrin + ".png")));
  EXPECT_TRUE(tavix_test::fileExists(scratch.path("p\xC3\xAF" + kGrin + ".png")));
  // A DOS form given in UTF-8 is not converted a second time either.
  const RunResult dos = runBuilt("tavix", {"--headless", "C:" + scratch.path() + "\\CAF\xC3\xA9 " + kGrin + ".TVX"},
                                 scratchRun(scratch));
  EXPECT_EQ(dos.exitCode, 0) << dos.err;
}

TEST(Names, AFileDialogsPathLeadsFileCopyAndFileExistBackToItsFile) {
  ScratchDir scratch;
  const std::string folder = scratch.dir("icons " + kGrin);
  scratch.write("icons " + kGrin + "/a.txt", "the icon list");
  scratch.dir("out");
  // The shell's Copy File: the dialog changes the directory, the script is
  // shown the DOS form (the emoji as "¿") and copies from and to it.
  scratch.write("s.tvx",
                "FileGet(\"All(*.*),*.*\", \"\", \"\", \"Copy\", CHANGEDIR, F$)\n"
                "ClipboardPut(F$, R)\n"
                "FileExist(F$, E)\n"
                "If E = 0 Then DirMake(\"not found\", X)\n"
                "FileCopy(F$, \"b.txt\", C)\n"
                "If C = 0 Then DirMake(\"not copied\", X)\n"
                "DirGet(D$)\n"
                "Set D$ = D$ + \"\\c.txt\"\n"
                "FileCopy(\"a.txt\", D$, C)\n"
                "If C = 0 Then DirMake(\"not copied again\", X)\n"
                "FileCopy(F$, \"" + scratch.path("out") + "\\\", C)\n"
                "If C = 0 Then DirMake(\"not copied out\", X)\n"
                "FileCopy(\"a.txt\", \"caf\xE9.txt\", C)\n");  // a name the script builds: Windows-1252
  scratch.write("s.input", "answer fileget \"" + folder + "/a.txt\"\n");
  RunOptions options = scratchRun(scratch);
  options.env["TAVIX_INPUT"] = scratch.path("s.input");
  options.env["TAVIX_TRANSCRIPT"] = "-";
  const RunResult run = runBuilt("tavix", {"--headless", scratch.path("s.tvx")}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(has(run.out, "answer=\"" + folder + "/a.txt\"")) << run.out;
  std::string shown = "C:" + scratch.path() + "\\icons \xBF\\a.txt";
  for (char& c : shown)
    if (c == '/') c = '\\';
  EXPECT_EQ(scratch.read("clipboard"), shown);
  for (const char* marker : {"not found", "not copied", "not copied again", "not copied out"})
    EXPECT_FALSE(tavix_test::fileExists(folder + "/" + marker)) << marker;
  for (const std::string& copy : {folder + "/b.txt", folder + "/c.txt", scratch.path("out/a.txt"),
                                  folder + "/caf\xC3\xA9.txt"})
    EXPECT_EQ(tavix_test::readFile(copy), "the icon list") << copy;
}

TEST(Names, EveryProgramOfTheKitTakesUtf8NamesOnItsCommandLine) {
  ScratchDir scratch;
  RunOptions options = scratchRun(scratch);
  scratch.write("caf\xC3\xA9 " + kGrin + ".tvx", "MessageBox(OK, 1, INFORMATION, \"made\", \"x\", A)\n");
  scratch.write("\xC3\xAF" "con " + kGrin + ".ico", exampleFile("demo.ico"));
  scratch.write("pict\xC3\xBCre " + kGrin + ".bmp", exampleFile("picture.bmp"));
  scratch.write("s\xC3\xABttings " + kGrin + ".ini", "[A]\nb=1\n");
  const std::string program = "pr\xC3\xB6gram " + kGrin;

  const RunResult made = runBuilt("TVX_make", {"--template", tavix_test::builtProgram("tavix"), "--script",
                                               "caf\xC3\xA9 " + kGrin + ".tvx", "--output", program},
                                  options);
  EXPECT_EQ(made.exitCode, 0) << made.err;
  ASSERT_TRUE(tavix_test::fileExists(scratch.path(program))) << "the output keeps its name";

  const RunResult stamped = runBuilt("TVX_embd", {program, "\xC3\xAF" "con " + kGrin + ".ico", "DEMO1", "11001010"}, options);
  EXPECT_TRUE(has(scratch.read("clipboard"), "Successfully wrote icon")) << stamped.err << scratch.read("clipboard");

  RunOptions ran = scratchRun(scratch);
  ran.env["TAVIX_PLATFORM"] = "headless";
  ran.env["TAVIX_TRANSCRIPT"] = "-";
  const RunResult run = tavix_test::runProgram(scratch.path(program), {}, ran);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(has(run.out, "messagebox caption=\"x\" text=\"made\"")) << run.out;

  const RunResult dimension = runBuilt("dimension", {"pict\xC3\xBCre " + kGrin + ".bmp"}, options);
  EXPECT_EQ(scratch.read("clipboard"), "8\r\n48\r\n64\r\n") << dimension.err;  // depth, height, width

  const RunResult read = runBuilt("transfer", {"s\xC3\xABttings " + kGrin + ".ini", "R"}, options);
  EXPECT_EQ(read.exitCode, 0) << read.err;
  const RunResult written = runBuilt("transfer", {"n\xC3\xABw " + kGrin + ".ini", "W"}, options);
  EXPECT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(scratch.read("n\xC3\xABw " + kGrin + ".ini"), "[A]\nb=1\n");
}

}  // namespace

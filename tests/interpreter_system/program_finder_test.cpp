// What RUN starts: the command line split without a shell, the kit's own
// programs, DOS paths, the program map with its defaults, PATH, and the
// arguments handed on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dosfs/dosfs.h"
#include "interpreter/commands/host_programs.h"
#include "interpreter/commands/program_finder.h"
#include "tests/support/scratch_dir.h"

namespace interp {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, BlanksSeparateAndQuotesGroup) {
  struct Case {
    const char* line;
    Words words;
  } cases[] = {
      {"notepad.exe  a.txt", {"notepad.exe", "a.txt"}},
      {"  a\tb  ", {"a", "b"}},
      {"winclose \"My  window\" x", {"winclose", "My  window", "x"}},
      {"a \"\"", {"a", ""}},
      {"x\"y z\"w", {"xy zw"}},
      {"\"open to the end", {"open to the end"}},
      {"$HOME;rm *", {"$HOME;rm", "*"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
}

// A scratch tree: the kit beside a pretend interpreter, programs on a PATH,
// files for arguments.
class ProgramFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"kit", "bin", "bare", "work", "work/Sub"}) tree_.dir(dir);
    for (const char* p : {"kit/transfer", "kit/TVX_make", "kit/tavix", "bin/mousepad", "bin/gimp", "bin/write",
                          "bin/xdg-open", "bin/tool", "work/Prog", "work/localtool"})
      file(p, true);
    for (const char* p : {"kit/winclose", "bin/readme", "work/Doc.TXT"}) file(p, false);
    search_.kitDir = tree_.path("kit");
    search_.pathList = tree_.path("bin");
  }

  void file(const std::string& relative, bool executable) {
    tree_.write(relative, "#!/bin/sh\n", executable ? 0700 : 0600);
  }
  // A host path of the tree in DOS form on C:, which is "/".
  std::string dos(const std::string& relative) const {
    std::string d = "C:" + tree_.path(relative);
    for (char& c : d)
      if (c == '/') c = '\\';
    return d;
  }
  std::string host(const std::string& relative) const { return tree_.path(relative); }

  tavix_test::ScratchDir tree_;
  ProgramSearch search_;
};

TEST_F(ProgramFinderTest, KitProgramsByNameWhateverTheDirectory) {
  for (const char* line : {"TRANSFER.EXE  C:\\KIT\\Z!KIT.INI  R", "C:\\kit\\transfer.exe  C:\\KIT\\Z!KIT.INI  R",
                           "transfer  C:\\KIT\\Z!KIT.INI  R"}) {
    auto call = findProgram(line, search_);
    ASSERT_TRUE(call) << line;
    EXPECT_EQ(call->program, host("kit/transfer"));
    EXPECT_TRUE(call->kitProgram);
    // The kit reads DOS paths itself: the words as written.
    EXPECT_EQ(call->args, (Words{"C:\\KIT\\Z!KIT.INI", "R"}));
  }
  auto maker = findProgram("tvx_make.exe", search_);
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker->program, host("kit/TVX_make"));
  // A kit name that is not executable beside us is looked for as any other.
  EXPECT_FALSE(findProgram("winclose.exe  Notepad", search_));
}

TEST_F(ProgramFinderTest, NamesWithADirectoryGoThroughTheDosView) {
  struct Case {
    std::string line, program;
  } cases[] = {
      {dos("work/PROG.EXE"), host("work/Prog")},
      {dos("WORK/prog"), host("work/Prog")},
      {host("work/Prog"), host("work/Prog")},
      {host("bin/tool"), host("bin/tool")},
  };
  for (const Case& c : cases) {
    auto call = findProgram(c.line, search_);
    ASSERT_TRUE(call) << c.line;
    EXPECT_EQ(call->program, c.program) << c.line;
    EXPECT_FALSE(call->kitProgram);
  }
  // Not executable, a directory, or not there: nothing to run.
  for (const std::string& line : {host("bin/readme"), dos("work/Sub"), dos("work/none.exe")})
    EXPECT_FALSE(findProgram(line, search_)) << line;
}

TEST_F(ProgramFinderTest, BareNamesOnPathNeverInTheCurrentDirectory) {
  auto gimp = findProgram("GIMP.EXE", search_);
  ASSERT_TRUE(gimp);
  EXPECT_EQ(gimp->program, host("bin/gimp"));

  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(host("work").c_str()), 0);
  EXPECT_FALSE(findProgram("localtool", search_));
  EXPECT_FALSE(findProgram("localtool.exe", search_));
  // Nor through a PATH entry that means the same or a place below it: an
  // empty one, ".", or any that is not absolute.
  for (const std::string& list : {":" + search_.pathList + "::", ".:" + search_.pathList, "./:" + search_.pathList,
                                  "../work:" + search_.pathList, "Sub/..:" + search_.pathList}) {
    ProgramSearch relative = search_;
    relative.pathList = list;
    EXPECT_FALSE(findProgram("localtool", relative)) << list;
    EXPECT_TRUE(findProgram("gimp", relative)) << list;  // the absolute entries still count
  }
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(ProgramFinderTest, TheProgramMapFirstFromTheSettingsThenItsDefaults) {
  search_.programs.entries = {{"notepad.exe", "gimp --new-window"}, {"psp", host("bin/tool")}};
  auto notepad = findProgram("C:\\WINDOWS\\NOTEPAD.EXE", search_);
  ASSERT_TRUE(notepad);
  EXPECT_EQ(notepad->program, host("bin/gimp"));
  EXPECT_EQ(notepad->args, (Words{"--new-window"}));
  auto psp = findProgram("psp.exe", search_);
  ASSERT_TRUE(psp);
  EXPECT_EQ(psp->program, host("bin/tool"));

  // Defaults: the first of its kind installed, else xdg-open.
  search_.programs.entries.clear();
  auto editor = findProgram("notepad.exe", search_);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->program, host("bin/mousepad"));
  auto manager = findProgram("winfile.exe", search_);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->program, host("bin/xdg-open"));
}

TEST_F(ProgramFinderTest, AMappedNameIsLookedForNowhereElse) {
  // PATH has a "write" of its own (the terminal message tool), no editor:
  // write.exe is the text editor, and without one it is not found at all.
  ProgramSearch noOpener = search_;
  noOpener.pathList = host("bare") + ":" + host("bin");
  auto write = findProgram("write.exe", noOpener);
  ASSERT_TRUE(write);
  EXPECT_EQ(write->program, host("bin/mousepad"));
  std::remove(host("bin/xdg-open").c_str());
  std::remove(host("bin/mousepad").c_str());
  EXPECT_FALSE(findProgram("write.exe", noOpener));
  // Nor is a configured program that is not installed replaced by a default.
  noOpener.programs.entries = {{"notepad.exe", "no-such-editor"}};
  EXPECT_FALSE(findProgram("notepad.exe", noOpener));
}

// A Windows program with nothing of its kind installed gets a notice that
// names what was looked for and where to name one; every other line none.
TEST_F(ProgramFinderTest, AMappedNameWithNothingInstalledGetsANotice) {
  std::remove(host("bin/xdg-open").c_str());
  std::remove(host("bin/mousepad").c_str());
  const std::optional<std::string> editor = missingProgramNotice("NOTEPAD.EXE  C:\\My Notes.tvx", search_);
  ASSERT_TRUE(editor);
  for (const char* part : {"NOTEPAD.EXE", "gedit, ", "mousepad", ", xdg-open.", "tavix.ini", "[Programs]\nnotepad.exe="})
    EXPECT_NE(editor->find(part), std::string::npos) << part << " in " << *editor;
  search_.programs.entries = {{"pbrush", "no-such-painter --new"}};
  const std::optional<std::string> configured = missingProgramNotice("pbrush.exe x.bmp", search_);
  ASSERT_TRUE(configured);
  EXPECT_NE(configured->find("tavix.ini names no-such-painter --new"), std::string::npos) << *configured;
  // Found, not a mapped name, a kit program, a path: no notice.
  EXPECT_TRUE(missingProgramNotice("C:\\WINDOWS\\NOTEPAD.EXE", search_)) << "as old scripts name it";
  for (const char* line : {"psp.exe", "no-such-program.exe", "transfer.exe a R", ""})
    EXPECT_FALSE(missingProgramNotice(line, search_)) << line;
}

// A new file in DOS form too: the editor makes it (mousepad was handed
// "C:\...\new.tvx" and could open nothing). A DOS name in no folder, or a
// word that names nothing, goes as written.
TEST_F(ProgramFinderTest, ArgumentsNamingFilesBecomeHostPaths) {
  const std::string line = "gimp  " + dos("WORK/DOC.TXT") + "  " + dos("work/sub") + "  \"" + dos("work/My new.txt") +
                           "\"  " + dos("nowhere/new.txt") + "  -p  caf\xE9  new.txt";
  auto call = findProgram(line, search_);
  ASSERT_TRUE(call);
  EXPECT_EQ(call->args, (Words{host("work/Doc.TXT"), host("work/Sub"), host("work/My new.txt"), dos("nowhere/new.txt"),
                               "-p", "caf\xC3\xA9", "new.txt"}));
}

TEST_F(ProgramFinderTest, NothingToRun) {
  for (const char* line : {"", "   ", "no-such-program-anywhere.exe", "C:\\"})
    EXPECT_FALSE(findProgram(line, search_)) << line;
}

TEST(FindOnPath, ExecutableRegularFilesOnly) {
  EXPECT_TRUE(findOnPath("sh", "/bin:/usr/bin"));
  EXPECT_FALSE(findOnPath("", "/bin"));
  EXPECT_FALSE(findOnPath("bin/sh", "/"));  // a name with a directory is no PATH name
  EXPECT_FALSE(findOnPath("bin", "/"));     // a directory
}

}  // namespace
}  // namespace interp

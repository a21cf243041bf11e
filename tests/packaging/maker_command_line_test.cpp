// TVX_make's checks through its command-line form: which templates it
// refuses and with which of its texts, and the paths it takes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "dosfs/dosfs.h"
#include "packaging/build_constants.h"
#include "tests/packaging/runtime_images.h"

namespace {

namespace build = packaging::build;
using tavix_test::makeImage;
using tavix_test::readFile;
using tavix_test::ScratchDir;
using tavix_test::writeFile;

// Three results must agree for each template: the exit code, the refusal text on stderr, and
// whether an output file appeared. A refusal that still left a file behind would fail the last of
// them.
TEST(MakerCommandLine, RefusesEveryTemplateButTheMatchedInterpreter) {
  ScratchDir dir;
  const std::string tavix = readFile(tavix_test::builtProgram("tavix"));
  writeFile(dir / "s.tvx", "");
  // Only the byte after the word's first is set, so a check that looked at the first byte alone
  // would miss the change.
  std::string reserved = tavix;
  reserved[build::kReservedWordOffset + 1] = 1;
  // Flipping one bit with XOR makes the byte differ from the original whatever it held, which
  // assigning a fixed character could not promise.
  std::string otherIdentity = tavix;
  otherIdentity[build::kIdentityOffset + 40] ^= 0x20;  // the last of the 41 compared characters
  std::string lateDifference = tavix;
  lateDifference[build::kIdentityOffset + 41] ^= 0x20;  // past them: still the matched build
  struct Case {
    const char* name;
    std::string file;
    bool accepted;
  };
  // The two shortened files stand on either side of the identity text's end: offset + 40 keeps
  // characters 0 to 39, one too few, and offset + 41 keeps the full text but nothing after it.
  // Both must be refused, so the length needed goes beyond the text itself.
  const Case cases[] = {
      {"shorter than the identity text", tavix.substr(0, build::kIdentityOffset + 40), false},
      {"just long enough", tavix.substr(0, build::kIdentityOffset + 41), false},  // no reserved word behind it
      {"another ELF program", readFile(tavix_test::builtProgram("TVX_embd")), false},
      {"reserved word not zero", reserved, false},
      {"identity differs in its 41st character", otherIdentity, false},
      {"identity differs after 41 characters", lateDifference, true},
      {"a text file", "hello\r\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(dir / "template", c.file);
    const auto made = makeImage(dir / "s.tvx", dir / "out", dir / "template");
    EXPECT_EQ(made.exitCode, c.accepted ? 0 : 1) << made.err;
    // Two bools are compared here: the message has to be present when the template is refused and
    // absent when it is accepted.
    EXPECT_EQ(made.err.find("This is not the Tavix 2.5 interpreter file (TAVIX.EXE)") != std::string::npos,
              !c.accepted)
        << made.err;
    EXPECT_EQ(tavix_test::fileExists(dir / "out"), c.accepted);
    // The accepted case is followed by refused ones, which expect no output, so its file must go
    // first. For a refused case there is nothing to remove, and remove() then just returns false.
    std::filesystem::remove(dir / "out");
  }
}

// The names given differ from those on disk: DEMO.TVX must find Demo.tvx, and TAVIX.EXE must find
// the file tavix, which has no extension at all.
TEST(MakerCommandLine, NamesInDosFormAndWithoutRegardToCase) {
  ScratchDir dir;
  writeFile(dir / "Demo.tvx", tavix_test::messageScript("dos names"));
  std::filesystem::copy_file(tavix_test::builtProgram("tavix"), dir / "tavix");
  const std::string dos = dosfs::fs().toDos(dir.path());
  const auto made = makeImage(dos + "\\DEMO.TVX", dos + "\\DEMO.EXE", dos + "\\TAVIX.EXE");
  ASSERT_EQ(made.exitCode, 0) << made.err;
  // No file of that name existed in any case, so the output is created just as it was typed, in
  // capitals.
  EXPECT_TRUE(tavix_test::fileExists(dir / "DEMO.EXE"));
  EXPECT_NE(tavix_test::runHeadless(dir / "DEMO.EXE").out.find("dos names"), std::string::npos);
}

TEST(MakerCommandLine, MissingFilesAndOutputsThatCannotBeMade) {
  ScratchDir dir;
  writeFile(dir / "s.tvx", "");
  const std::string tavix = tavix_test::builtProgram("tavix");
  // What the window says, and why: a name on a command line has no list
  // beside it to show what is there.
  std::filesystem::create_directory(dir / "folder.tvx");
  // A plain blocking open of a FIFO for reading waits until someone writes to it. Nobody writes
  // here, so the maker has to see what kind of file it is without getting stuck on it.
  ASSERT_EQ(mkfifo((dir / "pipe.tvx").c_str(), 0600), 0);
  const struct {
    std::string script, reason;
  } notScripts[] = {{"none.tvx", "No such file or directory"},
                    {"folder.tvx", "Is a directory"},
                    {"pipe.tvx", "Not a regular file"}};
  for (const auto& c : notScripts) {
    SCOPED_TRACE(c.script);
    auto missing = makeImage(dir / c.script, dir / "out");
    EXPECT_EQ(missing.exitCode, 1);
    // The whole line is matched, from the program's name through the path as given to the system's
    // reason in brackets. For the folder it ends in "(Is a directory)".
    EXPECT_NE(missing.err.find("TVX_make: " + (dir / c.script) + ": The selected file was not found. Please try again. (" +
                               c.reason + ")"),
              std::string::npos)
        << missing.err;
  }
  EXPECT_FALSE(tavix_test::fileExists(dir / "out"));
  // This time the script is good and the template is the folder, so the reason on stderr can only
  // be about the template.
  const auto folderTemplate = tavix_test::runWithoutDisplay(
      tavix_test::builtProgram("TVX_make"),
      {"--template", dir / "folder.tvx", "--script", dir / "s.tvx", "--output", dir / "out"});
  EXPECT_NE(folderTemplate.err.find("(Is a directory)"), std::string::npos) << folderTemplate.err;
  // Two ways an output cannot be opened, a parent folder that does not exist and a path that is
  // itself a folder, give the same message and exit code 1.
  auto noDir = makeImage(dir / "s.tvx", dir / "no-such-dir/out");
  EXPECT_EQ(noDir.exitCode, 1);
  EXPECT_NE(noDir.err.find("Could not open the final Runtime executable file"), std::string::npos) << noDir.err;
  auto overDir = makeImage(dir / "s.tvx", dir.path());
  EXPECT_EQ(overDir.exitCode, 1);
  EXPECT_NE(overDir.err.find("Could not open the final Runtime executable file"), std::string::npos);
}

// With --template left out, the maker looks for a file named tavix in its own folder. The test
// proves it twice: by the bytes of the result and by the path named when that file is missing.
TEST(MakerCommandLine, WithoutATemplateTheTavixBesideItIsCopied) {
  ScratchDir dir;
  writeFile(dir / "s.tvx", tavix_test::messageScript("beside"));
  const std::string maker = tavix_test::builtProgram("TVX_make");
  const auto made = tavix_test::runWithoutDisplay(maker, {"--script", dir / "s.tvx", "--output", dir / "out"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  ASSERT_EQ(makeImage(dir / "s.tvx", dir / "named").exitCode, 0);
  // The comparison is wrapped in EXPECT_TRUE so that a mismatch prints the short text and not two
  // whole binaries, as EXPECT_EQ would.
  EXPECT_TRUE(readFile(dir / "out") == readFile(dir / "named")) << "not the program --template tavix makes";
  EXPECT_NE(tavix_test::runHeadless(dir / "out").out.find("beside"), std::string::npos);

  // A TVX_make with no tavix beside it says which file it looked for.
  std::filesystem::create_directory(dir / "alone");
  // Only the maker is copied into this folder. The copy keeps its execute permission, so it can be
  // started from there with no tavix next to it.
  std::filesystem::copy_file(maker, dir / "alone/TVX_make");
  const auto alone =
      tavix_test::runWithoutDisplay(dir / "alone/TVX_make", {"--script", dir / "s.tvx", "--output", dir / "out2"});
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_NE(alone.err.find("TVX_make: " + (dir / "alone/tavix") + ": The selected file was not found."),
            std::string::npos)
      << alone.err;
  EXPECT_FALSE(tavix_test::fileExists(dir / "out2"));
}

// Execute permission follows read permission for each class of user. From 0640 the owner's 6
// becomes 7, the group's 4 becomes 5 and the others' 0 stays 0, which gives 0750; 0755 has nothing
// to gain.
TEST(MakerCommandLine, AProgramMadeOverAFileRunsForWhoeverMayReadIt) {
  ScratchDir dir;
  writeFile(dir / "s.tvx", tavix_test::messageScript("over"));
  // The file there before: a text, a copy that lost its x bits, a private one.
  for (const auto& [before, after] : {std::pair{0644, 0755}, std::pair{0640, 0750}, std::pair{0600, 0700},
                                       std::pair{0755, 0755}}) {
    // The mode is traced as a decimal int, so a failure in the 0644 case is labelled 420.
    SCOPED_TRACE(before);
    writeFile(dir / "prog", "notes\n");
    // chmod sets the mode exactly, whereas the mode of a newly created file depends on the umask.
    // It also undoes the mode the previous round left on the same file.
    ASSERT_EQ(chmod((dir / "prog").c_str(), before), 0);
    ASSERT_EQ(makeImage(dir / "s.tvx", dir / "prog").exitCode, 0);
    struct stat st {};
    ASSERT_EQ(stat((dir / "prog").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode but keeps setuid, setgid and sticky, so one
    // of those turning up would fail the test too.
    EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(after));
    EXPECT_NE(tavix_test::runHeadless(dir / "prog").out.find("over"), std::string::npos);
  }
}

// The limit is tested from both sides: 65533 bytes is the largest script that is made into a
// program, and 65534 is the first size refused.
TEST(MakerCommandLine, AScriptTheRuntimeWouldRefuseIsRefusedWithItsMessage) {
  ScratchDir dir;
  struct Case {
    size_t size;
    bool made;
  };
  for (const Case c : {Case{65533, true}, Case{65534, false}, Case{200000, false}}) {
    SCOPED_TRACE(c.size);
    // End comes first and spaces fill the rest, 5 + 65528 = 65533 bytes in the first case. Size is
    // then the only thing that can be wrong, and the made program finishes at once with exit code
    // 0.
    std::string script = "End\r\n";
    script.resize(c.size, ' ');
    writeFile(dir / "big.tvx", script);
    const auto made = makeImage(dir / "big.tvx", dir / "big");
    EXPECT_EQ(made.exitCode, c.made ? 0 : 1) << made.err;
    EXPECT_EQ(made.err.find("TVX_make: " + (dir / "big.tvx") + ": Script file is larger than 65533 bytes\n") !=
                  std::string::npos,
              !c.made)
        << made.err;
    EXPECT_EQ(tavix_test::fileExists(dir / "big"), c.made);
    if (c.made) {
      EXPECT_EQ(tavix_test::runHeadless(dir / "big").exitCode, 0);
    }
    std::filesystem::remove(dir / "big");
  }
}

TEST(MakerCommandLine, AMadeProgramCarriesNoDebugInformationAndIsSmall) {
#if defined(__SANITIZE_ADDRESS__)
  // GTEST_SKIP returns from the test, so in a sanitizer build none of the checks below run.
  GTEST_SKIP() << "the sanitizer build's tavix keeps its debugging information for its reports";
#endif
  ScratchDir dir;
  writeFile(dir / "hello.tvx", tavix_test::messageScript("hello"));
  ASSERT_EQ(makeImage(dir / "hello.tvx", dir / "hello").exitCode, 0);
  // With -W readelf keeps each section on one line, however long it is.
  const std::string sections = tavix_test::shellOutput("readelf -SW '" + (dir / "hello") + "'");
  // Finding .text shows that readelf really listed the file. Without this, empty output from a
  // failed call would satisfy both absence checks below.
  EXPECT_NE(sections.find(".text"), std::string::npos) << sections;
  EXPECT_EQ(sections.find(".debug_"), std::string::npos) << sections;
  EXPECT_EQ(sections.find(".symtab"), std::string::npos) << sections;
  EXPECT_LT(std::filesystem::file_size(dir / "hello"), 3u * 1024 * 1024);  // 14.6 MB with its debugging information
  EXPECT_NE(tavix_test::runHeadless(dir / "hello").out.find("hello"), std::string::npos);
}

TEST(MakerCommandLine, AScriptThatCannotRunIsNotMadeUnlessAskedAnyway) {
  ScratchDir dir;
  // Named in UTF-8: the lines name it as it is spelt.
  const std::string script = dir / "bad café.tvx";
  writeFile(script, "MessageBox(OK, 1, NOICON, \"x\", \"y\", R)\nFrobnicate(1,2)\nGoto Nowhere\n");
  const std::string maker = tavix_test::builtProgram("TVX_make");
  const auto refused = tavix_test::runWithoutDisplay(maker, {"--script", script, "--output", dir / "bad"});
  EXPECT_EQ(refused.exitCode, 1);
  // Both errors are reported in one run, so the check goes on past the first one. A closing line
  // for the script as a whole follows the same path prefix.
  for (const std::string& line : {script + ":2:1: error: Syntax error: unknown command FROBNICATE\n",
                                  script + ":3:6: error: Label not found", script + ": the script stops where"})
    EXPECT_NE(refused.err.find(line), std::string::npos) << refused.err;
  EXPECT_FALSE(tavix_test::fileExists(dir / "bad"));
  // --anyway changes the outcome but not the report: the same errors go to stderr, yet the exit
  // code is 0 and the program is written.
  const auto anyway =
      tavix_test::runWithoutDisplay(maker, {"--anyway", "--script", script, "--output", dir / "bad"});
  EXPECT_EQ(anyway.exitCode, 0) << anyway.err;
  EXPECT_NE(anyway.err.find("unknown command FROBNICATE"), std::string::npos) << "said all the same";
  EXPECT_TRUE(tavix_test::fileExists(dir / "bad"));
}

// Only a bare TVX_make opens the window: any other command line is the
// make form, and one it cannot use is refused with what is wrong with it,
// never taken for the window (which, with a display, opened and dropped it).
TEST(MakerCommandLine, ACommandLineItCannotUseIsRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // When several things are missing, one reason is given: --anyway alone is told about --script,
  // not about --output. A repeated option is an error too, so the second name does not quietly
  // replace the first.
  const Case cases[] = {
      {{"--template", "x", "--script"}, "TVX_make: --script wants a name after it\n"},
      {{"--script"}, "TVX_make: --script wants a name after it\n"},
      {{"--scrip", "a.tvx", "--output", "a"}, "TVX_make: --scrip: not an option of TVX_make\n"},
      {{"a.tvx"}, "TVX_make: a.tvx: not an option of TVX_make\n"},
      {{"--anyway"}, "TVX_make: --script SCRIPT is missing\n"},
      {{"--script", "a.tvx"}, "TVX_make: --output PROGRAM is missing\n"},
      {{"--script", "a.tvx", "--output", "a", "--script", "b.tvx"}, "TVX_make: --script is given twice\n"},
      {{"--script", "", "--output", "a"}, "TVX_make: --script wants a name after it, not an empty one\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    // Brackets around each argument make an empty one visible in a failure message, as " []".
    for (const std::string& a : c.args) line += " [" + a + "]";
    const auto run = tavix_test::runWithoutDisplay(tavix_test::builtProgram("TVX_make"), c.args);
    EXPECT_EQ(run.exitCode, 1) << line;
    // rfind with start position 0 can only match at the very beginning, so the reason must be the
    // first thing on stderr, ahead of the usage text.
    EXPECT_EQ(run.err.rfind(c.reason, 0), 0u) << line << "\n" << run.err;
    EXPECT_NE(run.err.find("usage: TVX_make"), std::string::npos) << line;
    // The run has no display, so a maker that went for its window would be expected to complain
    // about one. The word's absence shows it stopped at the arguments.
    EXPECT_EQ(run.err.find("display"), std::string::npos) << line << "\n" << run.err;
  }
}

}  // namespace

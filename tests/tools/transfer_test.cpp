// transfer as the tools shell runs it: PATH R puts the file's text on the
// clipboard, PATH W writes the clipboard's text into the file; both through
// the clipboard file without a display and through the X clipboard with one,
// read and written by other programs after transfer has ended.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/clipboards.h"
#include "tests/support/dos_form.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::readBytes;
using tavix_test::RunResult;
using tavix_test::runBuilt;

// Put on the clipboard before a run so that a change shows: a refused command must leave it in
// place, and a successful read must have replaced it.
constexpr const char* kUntouched = "left by someone else";
const std::string kIniText = "[Tools]\r\nBrantDir=C:\\WORK\r\nFastFileDel=Y\r\n";
// What R makes of kIniText: each CR LF becomes one line feed and the other bytes stay, the
// backslash in the path included.
const std::string kIniOnClipboard = "[Tools]\nBrantDir=C:\\WORK\nFastFileDel=Y\n";

tavix_test::RunOptions inDirectory(const std::string& dir) {
  tavix_test::RunOptions options;
  options.workingDirectory = dir;
  return options;
}

// Sorted because a directory iterator gives entries in no fixed order, while the tests compare
// with fixed lists. Names that begin with a dot are listed too, so a hidden temporary file would
// also show up.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The clipboard is built from the scratch folder, so scratch must stay declared first: members are
// made in that order and destroyed in reverse. The clipboard's file is named "clipboard" and lies
// directly in the scratch folder, which is why the listings below contain it.
class TransferHeadless : public ::testing::Test {
 protected:
  tavix_test::ScratchDir scratch;
  tavix_test::HeadlessClipboard clipboard{scratch};
};

TEST_F(TransferHeadless, ReadPutsTheTextWithSingleLineFeeds) {
  // A carriage return with a line feed after it counts as one line end, and one without counts as
  // a line end of its own. So "a\rb\r\n\nc\r" gives "a\nb\n\nc\n", and in "\r\r\n" the first
  // return stands alone and the pair follows, giving two line feeds. The zero byte case passes its
  // length, 11, because a plain literal would end at the zero and never put "b=2" into the file.
  struct Case {
    const char* what;
    std::string file, clipboard;
  } cases[] = {
      {"DOS line ends", kIniText, kIniOnClipboard},
      {"host line ends stay", kIniOnClipboard, kIniOnClipboard},
      {"lone carriage returns and mixed ends", "a\rb\r\n\nc\r", "a\nb\n\nc\n"},
      {"CR LF split across no line", "\r\r\n", "\n\n"},
      {"Windows-1252 bytes cross as they are", "Caf\xE9=\x80\r\n", "Caf\xE9=\x80\n"},
      {"text ends at a zero byte", std::string("a=1\r\n\0b=2\r\n", 11), "a=1\n"},
      {"an empty file leaves an empty text", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set anew for each case: the first two expect the same text, so a run that did nothing in the
    // second would otherwise pass on what the first left.
    clipboard.put(kUntouched);
    const RunResult run = runBuilt("transfer", {scratch.write("z!kit.ini", c.file), "R"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(clipboard.text(), c.clipboard);
  }
}

TEST_F(TransferHeadless, WriteReplacesTheFileWithTheClipboardText) {
  // Under the usual umask a newly made file gets 0644, so with 0640 a replacement that lost the
  // old file's mode is noticed.
  const std::string ini = scratch.write("qltools.ini", kIniText, 0640);
  // Line feeds only and none at the end: the file must receive just these bytes, with no carriage
  // returns put back and no final line end added.
  clipboard.put("BrantDir=/home/me/work\nFastFileDel=N");
  const RunResult run = runBuilt("transfer", {ini, "W"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(readBytes(ini), "BrantDir=/home/me/work\nFastFileDel=N");
  struct stat st {};
  ASSERT_EQ(stat(ini.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permissions with the setuid, setgid
  // and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file keeps its permissions";
  EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"clipboard", "qltools.ini"})) << "nothing left aside";
}

TEST_F(TransferHeadless, WriteMakesANewFileAndFollowsALink) {
  clipboard.put("FastFileDel=Y\n");
  const RunResult made = runBuilt("transfer", {scratch.path("new.ini"), "W"});
  EXPECT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(readBytes(scratch.path("new.ini")), "FastFileDel=Y\n");

  // The target lies in a folder other than the link's. A new file renamed over the link's own path
  // would turn the link into a regular file and leave the target at "old", so both are checked.
  const std::string real = scratch.write("real/target.ini", "old");
  ASSERT_EQ(symlink(real.c_str(), scratch.path("link.ini").c_str()), 0);
  const RunResult linked = runBuilt("transfer", {scratch.path("link.ini"), "W"});
  EXPECT_EQ(linked.exitCode, 0) << linked.err;
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link.ini")));
  EXPECT_EQ(readBytes(real), "FastFileDel=Y\n");
}

// Named a section, W writes only a text that holds it: a text another
// program put on the clipboard in the meantime leaves the file alone.
TEST_F(TransferHeadless, WriteWithASectionTakesOnlyATextThatHoldsIt) {
  const std::string ini = scratch.write("qltools.ini", kIniText);
  // The section must stand on a line of its own, so "BrantDir=[Tools]" does not count. Letter
  // case, blanks around the brackets and a carriage return before the line feed do not matter, as
  // " [tools] \r\n" shows. The section also need not come first in the text.
  struct Case {
    const char* what;
    std::string clipboard;
    std::vector<std::string> args;
    int exitCode;
  } cases[] = {
      {"another program's text", "https://example.org/a word", {ini, "W", "[Tools]"}, 1},
      {"the section's name inside a line only", "BrantDir=[Tools]\n", {ini, "W", "[Tools]"}, 1},
      {"another section", "[Other]\nFastFileDel=N\n", {ini, "W", "[Tools]"}, 1},
      {"the section, in other letters, after a comment", "; mine\n [tools] \r\nFastFileDel=N\n",
       {ini, "W", "[Tools]"}, 0},
      {"the section, the command line split at blanks", "[Tools]\nFastFileDel=Y\n", {"", ini, "", "W", "[Tools]"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted case overwrites the file, so it is restored here; the refused cases can then be
    // compared with kIniText whatever ran before them.
    scratch.write("qltools.ini", kIniText);
    clipboard.put(c.clipboard);
    const RunResult run = runBuilt("transfer", c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // An accepted text arrives byte for byte, so the fourth case keeps its one CR LF. W does not
    // change line ends as R does.
    EXPECT_EQ(readBytes(ini), c.exitCode == 0 ? c.clipboard : kIniText);
    if (c.exitCode != 0) {
      EXPECT_NE(run.err.find("has no [Tools] section"), std::string::npos) << run.err;
    }
  }
  // Exit code 2 means the command line itself is not understood, unlike 1 for a text that was
  // refused: a section goes only with W, needs its brackets and must have a name between them.
  for (const std::vector<std::string>& unclear :
       std::vector<std::vector<std::string>>{{ini, "R", "[Tools]"}, {ini, "W", "Tools"}, {ini, "W", "[]"}}) {
    EXPECT_EQ(runBuilt("transfer", unclear).exitCode, 2);
  }
}

TEST_F(TransferHeadless, RoundTripThroughTheClipboard) {
  const std::string source = scratch.write("z!kit.ini", kIniText);
  ASSERT_EQ(runBuilt("transfer", {source, "R"}).exitCode, 0);
  ASSERT_EQ(runBuilt("transfer", {scratch.path("qltools.ini"), "W"}).exitCode, 0);
  // The copy is not identical to the source: R took the carriage returns out and W does not add
  // them again.
  EXPECT_EQ(readBytes(scratch.path("qltools.ini")), kIniOnClipboard);
}

TEST_F(TransferHeadless, RefusalsChangeNothing) {
  const std::string good = scratch.write("good.ini", kIniText);
  scratch.dir("folder");
  // Opening a FIFO normally waits for the other end, so transfer has to refuse it by its file type
  // instead of waiting.
  ASSERT_EQ(mkfifo(scratch.path("fifo").c_str(), 0600), 0);
  const std::optional<std::string> noClipboard;
  // Three states of the clipboard are kept apart: no clipboard file at all, a file with an empty
  // text, and a file with some text. The first two are refused with the same message but must each
  // be left as they were.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::optional<std::string> clipboardBefore;
    std::string messagePart;
  } cases[] = {
      {"read of a missing file", {scratch.path("missing.ini"), "R"}, kUntouched, "No such file or directory"},
      {"read below a missing folder",
       {tavix_test::dosFormUpper(scratch.path("gone/x.ini")), "R"},
       kUntouched,
       "No such file or directory"},
      {"read of a folder", {scratch.path("folder"), "R"}, kUntouched, "Is a directory"},
      {"write with no clipboard", {good, "W"}, noClipboard, "clipboard holds no text"},
      {"write with an empty clipboard", {good, "W"}, "", "clipboard holds no text"},
      {"write with a text that starts at a zero byte", {good, "W"}, std::string(1, '\0'), "clipboard holds no text"},
      {"write over a folder", {scratch.path("folder"), "W"}, kUntouched, "Is a directory"},
      {"write over a FIFO", {scratch.path("fifo"), "W"}, kUntouched, "Not a regular file"},
      {"write into a missing folder", {scratch.path("gone/new.ini"), "W"}, kUntouched, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the text of the case before, so that a case without a clipboard really starts
    // with none. Removing a file that is not there is no error.
    std::filesystem::remove(clipboard.filePath());
    if (c.clipboardBefore) clipboard.put(*c.clipboardBefore);
    const RunResult run = runBuilt("transfer", c.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
    EXPECT_EQ(readBytes(good), kIniText);
    EXPECT_EQ(clipboard.text(), c.clipboardBefore);
    // The clipboard's own file belongs in the listing only when the case put one there. The names
    // are in sorted order, as namesIn returns them.
    const std::vector<std::string> expected = c.clipboardBefore
                                                  ? std::vector<std::string>{"clipboard", "fifo", "folder", "good.ini"}
                                                  : std::vector<std::string>{"fifo", "folder", "good.ini"};
    EXPECT_EQ(namesIn(scratch.path()), expected) << "nothing left aside";
  }
}

TEST_F(TransferHeadless, WriteRefusesReadOnlyFilesTakesItsPathAsGivenAndNeverKeepsSetuid) {
  clipboard.put("FastFileDel=Y\n");
  // Root may write anything; a file without write bits is still refused.
  const std::string readOnly = scratch.write("ro.ini", kIniText, 0444);
  const RunResult refused = runBuilt("transfer", {readOnly, "W"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("Permission denied"), std::string::npos) << refused.err;
  EXPECT_EQ(readBytes(readOnly), kIniText);

  // "trail.ini " is a name of its own, not another spelling of trail.ini.
  const std::string other = scratch.write("trail.ini", kIniText);
  // The name with the blank at its end does not exist yet, so this run makes a second file and
  // trail.ini must keep its text.
  const RunResult blank = runBuilt("transfer", {scratch.path("trail.ini "), "W"});
  EXPECT_EQ(blank.exitCode, 0) << blank.err;
  EXPECT_EQ(readBytes(other), kIniText);
  EXPECT_EQ(readBytes(scratch.path("trail.ini ")), "FastFileDel=Y\n");

  const std::string setuid = scratch.write("setuid.ini", kIniText, 0644);
  // chmod is not subject to the umask, so the file has exactly these bits: setuid and setgid
  // (06000) over 0754. After the write 0754 must remain, the ordinary permissions without the two
  // special bits.
  ASSERT_EQ(chmod(setuid.c_str(), 06754), 0);
  ASSERT_EQ(runBuilt("transfer", {setuid, "W"}).exitCode, 0);
  struct stat st {};
  ASSERT_EQ(stat(setuid.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0754u);
}

TEST_F(TransferHeadless, ReadTakesOnlyTextFilesOfAClipboardsSize) {
  const std::string fifo = scratch.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = scratch.write("huge.ini", "");
  // Growing the file by truncate gives 17 MiB that read as zeros without writing them out. That is
  // just above the 16 MiB limit, and the size alone must be enough to refuse it.
  ASSERT_EQ(truncate(huge.c_str(), 17 << 20), 0);
  // Neither of the first two can be read to an end: the FIFO has no writer and /dev/zero never
  // stops. They must be turned down before any reading.
  const std::pair<std::string, const char*> cases[] = {
      {fifo, "Not a regular file"}, {"/dev/zero", "Not a regular file"}, {huge, "File too large"}};
  for (const auto& [path, why] : cases) {
    SCOPED_TRACE(path);
    clipboard.put(kUntouched);
    const RunResult run = runBuilt("transfer", {path, "R"});
    // Tells a refusal from a run that hung and had to be ended by the time limit.
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "transfer: cannot read " + path + ": " + why + "\n");
    EXPECT_EQ(clipboard.text(), kUntouched);
  }
}

TEST_F(TransferHeadless, CommandLinesAsScriptsWriteThem) {
  const std::string dir = scratch.dir("My Kit");
  scratch.write("My Kit/z!kit.ini", kIniText);
  // Empty arguments are what a command line split at every single blank leaves where two blanks
  // stood together, and they are skipped. Words before the mode are joined again with one blank:
  // "My" and "Kit/z!kit.ini" name the file in "My Kit". Names in capitals find the file in small
  // letters, in DOS form as well as relative to the working folder.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string workingDir;
  } cases[] = {
      {"two blanks between the parts", {"", dir + "/z!kit.ini", "", "R"}, ""},
      {"a path with a blank, split in words", {scratch.path("My"), "Kit/z!kit.ini", "R"}, ""},
      {"the mode in small letters", {dir + "/z!kit.ini", "r"}, ""},
      {"DOS form in capitals", {tavix_test::dosFormUpper(dir + "/z!kit.ini"), "R"}, ""},
      {"relative to the current directory", {"Z!KIT.INI", "R"}, dir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard.put(kUntouched);
    const RunResult run = runBuilt("transfer", c.args, inDirectory(c.workingDir));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(clipboard.text(), kIniOnClipboard);
  }
}

TEST_F(TransferHeadless, WriteFindsTheExistingFileWhateverItsCase) {
  const std::string dir = scratch.dir("kit");
  scratch.write("kit/qltools.ini", kIniText);
  clipboard.put("FastFileDel=N");
  const RunResult run = runBuilt("transfer", {"", "QLTOOLS.INI", "", "W"}, inDirectory(dir));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A second entry, QLTOOLS.INI, would mean that the name was taken literally and a new file made
  // beside the old one. The clipboard's file is one folder up, so it is not listed here.
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"qltools.ini"});
  EXPECT_EQ(readBytes(dir + "/qltools.ini"), "FastFileDel=N");
}

TEST_F(TransferHeadless, UnclearCommandLinesAreRefused) {
  const std::string ini = scratch.write("a.ini", kIniText);
  // In turn: nothing, a path without a mode, a mode without a path, an unknown mode, both modes in
  // one word, and a mode with only empty arguments before it, which do not make a path.
  const std::vector<std::vector<std::string>> lines = {{}, {ini}, {"R"}, {ini, "X"}, {ini, "RW"}, {"", "", "W"}};
  for (const std::vector<std::string>& args : lines) {
    const RunResult run = runBuilt("transfer", args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "usage: transfer PATH R|W\n");
  }
  EXPECT_EQ(readBytes(ini), kIniText);
}

class TransferOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so no test here works on a display
    // that did not start.
    if (!display.start()) GTEST_SKIP() << display.whyNot();
  }
  tavix_test::ScratchDir scratch;
  tavix_test::DisplayClipboard display;
};

TEST_F(TransferOnDisplay, ReadLeavesTheTextForOtherProgramsAfterItEnded) {
  // An X selection is served by a running program, and transfer has ended by the time the text is
  // asked for, so something it left behind has to answer.
  const RunResult run =
      runBuilt("transfer", {scratch.write("z!kit.ini", "Caf\xE9\r\n" + kIniText), "R"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Unlike the clipboard file, which takes the bytes as they are, the X clipboard gets UTF-8: the
  // single Windows-1252 byte E9 comes back as the two bytes of é.
  EXPECT_EQ(display.text(), "Caf\u00e9\n" + kIniOnClipboard);
}

TEST_F(TransferOnDisplay, WriteTakesWhatAnotherProgramPutThere) {
  const std::string ini = scratch.write("qltools.ini", kIniText);
  ASSERT_TRUE(display.put("Dir=/home/\u00e9t\u00e9\nFastFileDel=Y\n"));
  const RunResult run = runBuilt("transfer", {ini, "W"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The way back: each two-byte é from the X clipboard becomes the one byte E9 in the file.
  EXPECT_EQ(readBytes(ini), "Dir=/home/\xE9t\xE9\nFastFileDel=Y\n");
}

TEST_F(TransferOnDisplay, AProgramAwayFromItsHolderNeverRunsOneFromTheCurrentFolder) {
  // transfer copied on its own, run in a folder where someone left a
  // tvx-clipholder, with "." and an empty entry on PATH before the kit's.
  const std::string alone = scratch.dir("alone"), current = scratch.dir("current");
  // Copied into a folder of its own so that no tvx-clipholder lies beside it and it must search
  // PATH.
  std::filesystem::copy_file(tavix_test::builtProgram("transfer"), alone + "/transfer");
  const std::string mark = scratch.path("ran");
  scratch.write("current/tvx-clipholder", "#!/bin/sh\necho planted > '" + mark + "'\n", 0755);
  tavix_test::RunOptions options = inDirectory(current);
  const std::string kitBin = std::filesystem::path(tavix_test::builtProgram("tvx-clipholder")).parent_path();
  // The two colons enclose an empty entry, which by convention also means the current folder. Both
  // it and "." come before the kit's folder, so a plain search of PATH would start the planted
  // script first and create the mark.
  options.env["PATH"] = ".::" + kitBin + ":/usr/bin:/bin";
  const RunResult run = tavix_test::runProgram(alone + "/transfer", {scratch.write("a.ini", kIniText), "R"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(tavix_test::fileExists(mark));
  // A missing mark alone would also fit a run that found no holder at all; the text on the
  // clipboard shows that one was started.
  EXPECT_EQ(display.text(), kIniOnClipboard) << "the kit's holder, found in PATH's absolute folders";
}

TEST_F(TransferOnDisplay, AClipboardTextLargerThanAnyTheKitMovesIsNeverWritten) {
  // Another program serves 20 MiB, in pieces (INCR), as a text copied from
  // a huge document would come; no program of the kit moves more than 16.
  const std::string ini = scratch.write("qltools.ini", kIniText);
  ASSERT_TRUE(display.put(std::string(20u << 20, 'x')));
  const RunResult run = runBuilt("transfer", {ini, "W"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  // Compared inside EXPECT_TRUE so that a failure prints a size and not up to 20 MiB of text.
  EXPECT_TRUE(readBytes(ini) == kIniText) << readBytes(ini).value_or("").size() << " bytes";
}

TEST_F(TransferOnDisplay, RoundTripAndEmptyClipboard) {
  const std::string ini = scratch.write("qltools.ini", kIniText);
  // Run before anything is copied: with no owner of the clipboard there is no text, and the file
  // must not be emptied.
  const RunResult nothing = runBuilt("transfer", {ini, "W"});
  EXPECT_EQ(nothing.exitCode, 1) << "nobody owns the clipboard yet";
  EXPECT_EQ(readBytes(ini), kIniText);

  ASSERT_EQ(runBuilt("transfer", {ini, "R"}).exitCode, 0);
  // A separate run that gets its text from what the first one left serving the clipboard, so the
  // two together show that a text outlives the transfer that put it there.
  ASSERT_EQ(runBuilt("transfer", {scratch.path("copy.ini"), "W"}).exitCode, 0);
  EXPECT_EQ(readBytes(scratch.path("copy.ini")), kIniOnClipboard);
}

}  // namespace

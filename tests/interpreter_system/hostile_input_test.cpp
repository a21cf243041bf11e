// tavix run headless as a hostile user or a careless one would: a folder of
// another user where ours should be, no home, many processes at one
// clipboard, scripts that never stop, FIFOs and endless devices where files
// belong, too little memory, nowhere to write. Every run is bounded in time,
// so a hang fails the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/interpreter_system/scratch_run.h"

namespace {

using namespace std::chrono_literals;
using tavix_test::RunOptions;
using tavix_test::RunResult;
using tavix_test::runBuilt;
using tavix_test::ScratchDir;

// An empty part is found in any text, so a caller that expects no message must compare with ""
// instead.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The transcript goes to standard output, where a test finds it in run.out. Each caller gets its
// own options and may redirect or erase that entry.
RunOptions headless(const ScratchDir& scratch) {
  RunOptions options = tavix_test::scratchRun(scratch);
  options.env["TAVIX_TRANSCRIPT"] = "-";
  return options;
}

// Each call overwrites s.tvx, so a scratch folder holds one such script at a time. The script is
// named relative to the folder the run starts in.
RunResult runScript(const ScratchDir& scratch, const std::string& script, RunOptions options) {
  scratch.write("s.tvx", script);
  return runBuilt("tavix", {"--headless", "s.tvx"}, options);
}

// A command run as another user (root only: the tests run as root in CI).
int asUser(int uid, const std::string& command) {
  int status = 0;
  // The command is placed between single quotes and so must hold none itself. Its standard error
  // is dropped; a command whose messages matter has to redirect them on its own.
  tavix_test::shellOutput("setpriv --reuid " + std::to_string(uid) + " --regid " + std::to_string(uid) +
                              " --clear-groups sh -c '" + command + "' 2>/dev/null",
                          &status);
  return status;
}

bool canSwitchUsers() { return geteuid() == 0 && !tavix_test::onPath("setpriv").empty(); }

TEST(HostileRuns, ARuntimeFolderMadeByAnotherUserIsRefusedAndOursIsPrivate) {
  if (!canSwitchUsers()) GTEST_SKIP() << "needs root and setpriv";
  ScratchDir scratch;
  ASSERT_EQ(chmod(scratch.path().c_str(), 0755), 0);  // the other user reaches tmp/
  const std::string tmp = scratch.dir("tmp");
  // Like the usual /tmp: anyone may create entries, and the sticky bit lets only an entry's owner,
  // the folder's owner or root remove or rename them.
  ASSERT_EQ(chmod(tmp.c_str(), 01777), 0);
  // This must be the name the program forms by itself from the effective user id, tavix-0 for
  // root; under another name the prepared folder would never be met.
  const std::string ours = tmp + "/tavix-" + std::to_string(geteuid());
  // Another user was first: a folder of our name anyone may write, with a
  // link where our clipboard goes.
  const std::string victim = scratch.write("victim", "private", 0600);
  // The link leads to a file outside the folder. A run that wrote its clipboard through it would
  // change the word "private", which is read back below.
  ASSERT_EQ(asUser(1234, "mkdir -m 777 " + ours + " " + ours + "/tavix && ln -s " + victim + " " + ours +
                             "/tavix/clipboard.tmp1 && chmod 777 " + ours + "/tavix"),
            0);
  // With neither TAVIX_CLIPBOARD nor XDG_RUNTIME_DIR to name a place, the clipboard goes to the
  // folder under TMPDIR that this test has prepared.
  RunOptions options = headless(scratch);
  options.env.erase("TAVIX_CLIPBOARD");
  options.unset.push_back("XDG_RUNTIME_DIR");
  options.env["TMPDIR"] = tmp;
  // The script turns a refused ClipboardPut, R = 0, into a folder the test can look for. The
  // refusal is a result for the script and not an error that ends it, so the exit code stays 0.
  const RunResult planted = runScript(scratch,
                                      "ClipboardPut(\"secret\", R)\n"
                                      "If R = 0 Then DirMake(\"refused\", X)\n",
                                      options);
  EXPECT_EQ(planted.exitCode, 0) << planted.err;
  EXPECT_TRUE(has(planted.err, "belongs to another user")) << planted.err;
  EXPECT_TRUE(tavix_test::fileExists(scratch.path("refused")));
  EXPECT_NE(asUser(1234, "test -e " + ours + "/tavix/clipboard"), 0) << "the other user reads no text of ours";
  EXPECT_EQ(tavix_test::readFile(victim), "private");

  // A folder of ours that others can write is refused too; one made afresh
  // is ours alone and works.
  std::filesystem::remove_all(ours);
  ASSERT_EQ(mkdir(ours.c_str(), 0777), 0);
  // The mode given to mkdir is cut down by the umask, for example to 0755 under 022; chmod sets
  // all the bits, without which the folder would not be writable by others.
  ASSERT_EQ(chmod(ours.c_str(), 0777), 0);
  EXPECT_TRUE(has(runScript(scratch, "ClipboardPut(\"x\", R)\n", options).err, "others can write it"));
  std::filesystem::remove_all(ours);
  const RunResult fresh = runScript(scratch, "ClipboardPut(\"mine\", R)\n", options);
  EXPECT_EQ(fresh.err, "");
  struct stat st {};
  ASSERT_EQ(stat(ours.c_str(), &st), 0);
  // The mask leaves only the permission bits, without the file type that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(tavix_test::readFile(ours + "/tavix/clipboard"), "mine");
}

TEST(HostileRuns, WithoutAHomeNoSettingsFileIsReadAndThatIsSaidOnce) {
  if (!canSwitchUsers()) GTEST_SKIP() << "needs root and setpriv";
  ScratchDir scratch;
  // The other user has to reach the script in this folder and create the output files in it.
  ASSERT_EQ(chmod(scratch.path().c_str(), 0777), 0);
  scratch.write("s.tvx", "DirGet(D$)\nDirGetWindows(W$)\nGetScreenCaps(HORZRES, X)\nDrawNumber(1, 1, X)\n", 0644);
  // A user with no passwd entry and no HOME: no folder of anyone's may stand in.
  const std::string out = scratch.path("out");
  // The redirections are carried out by the shell of the other user, inside asUser's own, so the
  // program's messages land in out.err before asUser drops what is left on standard error.
  const int status = asUser(4321, "env -u HOME -u XDG_CONFIG_HOME -u TAVIX_INI -u DISPLAY -u WAYLAND_DISPLAY "
                                  "XDG_RUNTIME_DIR=" + scratch.path() + " TAVIX_TRANSCRIPT=- " +
                                      tavix_test::builtProgram("tavix") + " --headless " + scratch.path("s.tvx") +
                                      " >" + out + " 2>" + out + ".err");
  EXPECT_EQ(status, 0) << tavix_test::readFile(out + ".err");
  const std::string err = tavix_test::readFile(out + ".err");
  // Comparing the whole text also shows that the message comes once, though the script makes
  // several calls.
  EXPECT_EQ(err, "tavix: no home folder: the settings file is not read, defaults apply\n");
  EXPECT_TRUE(has(tavix_test::readFile(out), "end reason=\"end of script\""));
}

TEST(HostileRuns, TwentyProcessesAppendingAtOnceLoseNothing) {
  ScratchDir scratch;
  // The one character already there shows that the runs append to the text and do not replace it.
  scratch.write("clipboard", "s");
  scratch.write("append.tvx",
                "Set N = 0\n"
                "L: ClipboardAppend(\"x\", R)\n"
                "If R = 0 Then DirMake(\"refused\", X)\n"
                "Set N = N + 1\n"
                "If N < 100 Then Goto L\n");
  RunOptions options = headless(scratch);
  options.env.erase("TAVIX_TRANSCRIPT");
  std::vector<std::unique_ptr<tavix_test::RunningProgram>> runs;
  // All the runs are started before the first is waited for; waiting inside this loop would run
  // them one after another and test nothing shared.
  for (int i = 0; i < 20; ++i) {
    runs.push_back(std::make_unique<tavix_test::RunningProgram>(
        std::vector<std::string>{tavix_test::builtProgram("tavix"), "--headless", "append.tvx"}, options));
  }
  for (auto& run : runs) {
    ASSERT_TRUE(run->waitForExit(60s));
    EXPECT_EQ(run->exitCode(), 0);
  }
  EXPECT_FALSE(tavix_test::fileExists(scratch.path("refused")));
  // 20 runs of 100 appends make 2000 characters after the first "s". Two runs that read the same
  // old text and both wrote it back would leave fewer.
  EXPECT_EQ(tavix_test::readFile(scratch.path("clipboard")), "s" + std::string(2000, 'x'));
}

TEST(HostileRuns, ARunThatNeverEndsByItselfEndsAtItsBoundOrAtCloseOrBreak) {
  // Message boxes without end write the transcript as fast as the disk
  // takes it: the transcript's bound ends them, whatever the time bound.
  const char* boxes = "L: MessageBox(OK, 1, NOICON, \"again\", \"loop\", R)\nGoto L\n";
  // The input is written to the file TAVIX_INPUT names, and env is applied last, so a case can
  // replace any setting the loop below makes.
  struct Case {
    const char* what;
    const char* script;
    const char* input;
    const char* endReason;
    int exitCode;
    std::vector<std::pair<std::string, std::string>> env;
  } cases[] = {
      {"a loop that never waits", "L: Goto L\n", "", "time limit", 1, {}},
      {"a loop around a short wait", "L: WaitInput(1)\nGoto L\n", "", "time limit", 1, {}},
      {"a loop around a short wait in FOCUS mode", "SetWaitMode(FOCUS)\nL: WaitInput(1)\nGoto L\n", "",
       "time limit", 1, {}},
      {"message boxes without end", boxes, "", "transcript limit", 1, {{"TAVIX_HEADLESS_LIMIT", "600"}}},
      {"message boxes without end, a small bound", boxes, "", "transcript limit", 1,
       {{"TAVIX_HEADLESS_LIMIT", "600"}, {"TAVIX_TRANSCRIPT_LIMIT", "5000"}}},
      {"message boxes without end, no bound in bytes", boxes, "", "time limit", 1,
       {{"TAVIX_TRANSCRIPT_LIMIT", "0"}, {"TAVIX_TRANSCRIPT", "/dev/null"}}},
      {"a loop that never waits, closed", "L: Goto L\n", "wait 50\nclose\n", "window closed", 0, {}},
      {"a loop that never waits, broken off", "L: Goto L\n", "wait 50\nbreak\nanswer messagebox yes\n",
       "Ctrl+Break", 0, {}},
      {"a loop around a wait, closed", "L: WaitInput(1)\nGoto L\n", "wait 5000\nclose\n", "window closed", 0, {}},
  };
  ScratchDir scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options = headless(scratch);
    // One second is the bound for cases that set none. Those that must end at the transcript's
    // bound raise it to 600, so that time cannot run out first.
    options.env["TAVIX_HEADLESS_LIMIT"] = "1";
    options.env["TAVIX_INPUT"] = scratch.path("s.input");
    for (const auto& [name, value] : c.env) options.env[name] = value;
    scratch.write("s.input", c.input);
    const RunResult run = runScript(scratch, c.script, options);
    ASSERT_FALSE(run.timedOut) << "hangs";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // The case that sends its transcript to /dev/null leaves nothing to search here; it rests on
    // its exit code and on not hanging.
    if (options.env["TAVIX_TRANSCRIPT"] == "-") {
      EXPECT_TRUE(has(run.out, std::string("end reason=\"") + c.endReason + "\""))
          << run.out.substr(0, 2000);
      EXPECT_LT(run.out.size(), 50u << 20) << "the transcript is bounded too";
    }
    if (std::string(c.endReason) == "transcript limit") {
      // Without a setting the expected bound is 16 << 20 = 16777216 bytes. The two arms yield a
      // temporary string, which the reference keeps alive to the end of the block.
      const std::string& limit = options.env.count("TAVIX_TRANSCRIPT_LIMIT") ? options.env["TAVIX_TRANSCRIPT_LIMIT"]
                                                                             : std::to_string(16u << 20);
      // The closing lines come after the bound is reached, so a bound of 5000 allows up to 5100
      // bytes.
      EXPECT_LE(run.out.size(), std::stoull(limit) + 100) << "no more than the bound and the closing lines";
      EXPECT_TRUE(has(run.out, "transcript limit: " + limit + " bytes reached; ending the run\n"));
      EXPECT_TRUE(has(run.err, "the transcript has reached its bound of " + limit + " bytes")) << run.err;
    }
  }
}

TEST(HostileRuns, OnlyRegularFilesAreReadAndNothingIsReadWithoutBound) {
  ScratchDir scratch;
  // Nothing ever writes to this FIFO, so a plain open for reading would block; that would show as
  // a timeout below.
  ASSERT_EQ(mkfifo(scratch.path("fifo").c_str(), 0600), 0);
  scratch.dir("folder");
  const std::string huge = scratch.write("huge", "");
  // Growing the empty file takes up hardly any disk space. The cast comes before the shift because
  // 2 << 30 does not fit a 32-bit int.
  ASSERT_EQ(truncate(huge.c_str(), off_t{2} << 30), 0);  // 2 GB, sparse
  // What is at fault decides the exit code: 1 for the script, 2 for the input script. An unusable
  // settings or clipboard file is passed over without a word, and the run ends with 0.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> env;
    std::string scriptArgument;
    int exitCode;
    const char* errorPart;  // on standard error; "" for none
  } cases[] = {
      {"a FIFO as the script", {}, "fifo", 1, "cannot open the script \"fifo\": Not a regular file"},
      {"a folder as the script", {}, "folder", 1, "cannot open the script \"folder\": Is a directory"},
      {"a FIFO as the input script", {{"TAVIX_INPUT", "fifo"}}, "s.tvx", 2, "fifo: Not a regular file"},
      {"an endless device as the input", {{"TAVIX_INPUT", "/dev/zero"}}, "s.tvx", 2, "/dev/zero: Not a regular file"},
      {"/dev/null as the input: none", {{"TAVIX_INPUT", "/dev/null"}}, "s.tvx", 0, ""},
      {"a FIFO as the settings file", {{"TAVIX_INI", "fifo"}}, "s.tvx", 0, ""},
      {"an endless device as the settings file", {{"TAVIX_INI", "/dev/zero"}}, "s.tvx", 0, ""},
      {"a FIFO as the clipboard file", {{"TAVIX_CLIPBOARD", "fifo"}}, "s.tvx", 0, ""},
      {"a clipboard file of 2 GB", {{"TAVIX_CLIPBOARD", huge}}, "s.tvx", 0, ""},
  };
  scratch.write("s.tvx", "ClipboardGet(T$, R)\nIf R = 0 Then DirMake(\"no text\", X)\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options = headless(scratch);
    options.env["TAVIX_TRANSCRIPT"] = "/dev/null";  // standard error holds only what is refused
    for (const auto& [name, value] : c.env) options.env[name] = value;
    // The cases share one scratch folder, so a marker left by one would let the next clipboard
    // case pass without having earned it.
    std::filesystem::remove(scratch.path("no text"));
    const RunResult run = runBuilt("tavix", {"--headless", c.scriptArgument}, options);
    ASSERT_FALSE(run.timedOut) << "blocked";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // The empty string stands for no message and needs its own branch, since has() would find it
    // in any text.
    if (*c.errorPart) {
      EXPECT_TRUE(has(run.err, c.errorPart)) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
    // The size is tested first because the cases about the script have no env entry to look at.
    if (c.env.size() == 1 && c.env[0].first == "TAVIX_CLIPBOARD") {
      EXPECT_TRUE(tavix_test::fileExists(scratch.path("no text"))) << "no text is read from it";
    }
  }
}

TEST(HostileRuns, TooLittleMemoryForABitmapIsNotEnoughMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
#endif
  ScratchDir scratch;
  // 6000 x 6000 pixels of 24 bits: 108 MB on disk (sparse), 144 MB decoded.
  std::string header(54, '\0');
  // Writes v as four bytes, lowest first, as the BMP header wants them: 54 becomes 36 00 00 00 in
  // hexadecimal.
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // A row takes 6000 * 3 = 18000 bytes, already a multiple of four, so it needs no padding. The
  // file comes to 54 + 18000 * 6000 = 108000054 bytes.
  const uint32_t row = 18000, size = 54 + row * 6000;
  header[0] = 'B';
  header[1] = 'M';
  // The fields follow the BMP layout: file size, start of the pixels, size of the info header,
  // width and height. They must agree with the file's real length, or the bitmap could be turned
  // down as malformed before memory is ever asked for.
  put(2, size);
  put(10, 54);
  put(14, 40);
  put(18, 6000);
  put(22, 6000);
  // Two 16-bit fields share this word: one plane in the low half, 24 bits per pixel in the high
  // half.
  put(26, 1 | (24 << 16));
  put(34, row * 6000);
  const std::string big = scratch.write("big.bmp", header);
  ASSERT_EQ(truncate(big.c_str(), size), 0);
  scratch.write("s.tvx", "DrawBitmap(0, 0, \"big.bmp\")\n");
  RunOptions options = headless(scratch);
  options.env["TAVIX_TRANSCRIPT"] = "/dev/null";
  // ulimit -v counts in units of 1024 bytes, so the limit is about 153 MB: the program can start,
  // but 144 MB of pixels do not fit beside it. The shell passes the limit on through exec, and $0
  // is the argument after the command text, the program's path.
  const RunResult run = tavix_test::runProgram(
      "/bin/sh", {"-c", "ulimit -v 150000; exec \"$0\" --headless s.tvx", tavix_test::builtProgram("tavix")}, options);
  EXPECT_EQ(run.exitCode, 1);
  // The failed allocation is reported as an error of the script, with its line and statement. A
  // crash would give another exit code and other text.
  EXPECT_EQ(run.err, "s.tvx:1: Not enough memory: DrawBitmap(0, 0, \"big.bmp\")\n");
}

TEST(HostileRuns, ATranscriptOrSnapshotThatCannotBeWrittenFailsTheRunAndSaysSo) {
  ScratchDir scratch;
  struct Case {
    const char* what;
    std::pair<std::string, std::string> env;
    const char* errorPart;
  } cases[] = {
      {"a full disk", {"TAVIX_TRANSCRIPT", "/dev/full"}, "cannot write the transcript /dev/full: No space left"},
      {"a snapshot in a missing folder", {"TAVIX_SNAPSHOT", scratch.path("gone/shot.png")},
       "cannot write the snapshot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions options = headless(scratch);
    // The entry is erased first so that the snapshot case runs without a transcript, and only the
    // one output under test can fail.
    options.env.erase("TAVIX_TRANSCRIPT");
    options.env[c.env.first] = c.env.second;
    const RunResult run = runScript(scratch, "DrawText(1, 1, \"hello\")\n", options);
    // The script itself has nothing wrong with it, so the 1 comes from the output that could not
    // be written.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(has(run.err, c.errorPart)) << run.err;
  }
}

}  // namespace

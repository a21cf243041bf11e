// TVX_embd end to end, without a display: its boxes are lines on standard
// error and its clipboard is the kit's clipboard file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "dosfs/dosfs.h"
#include "packaging/build_constants.h"
#include "tests/packaging/runtime_images.h"

namespace {

namespace build = packaging::build;
using tavix_test::readFile;
using tavix_test::runEmbd;
using tavix_test::ScratchDir;
using tavix_test::writeFile;

constexpr char kUsage[] = "Usage: TVX_embd arg#1 arg#2 arg#3 arg#4";
constexpr char kNotRuntime[] = "Selected EXE is not a Tavix 2.5 Runtime.";
constexpr char kNameError[] = "Error writing the name into the Tavix Runtime file !";

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An icon file of one 32 x 32 sixteen-colour image whose colours and bits
// are recognisable; `change` edits it into one TVX_embd must refuse.
std::string iconFile(char fill, const std::function<void(std::string&)>& change = {}) {
  std::string ico = tavix_test::sixteenColourIcon(fill);
  if (change) change(ico);
  return ico;
}
// What stamping writes of it: the image behind its biSize field.
std::string stampedPart(char fill) { return iconFile(fill).substr(26); }

// Starts each test with a fresh runtime image and two icons. The directory then holds four files,
// s.tvx, demo.exe, one.ico and two.ico, a number the test of the failed write counts on.
class Stamping : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(dir / "s.tvx", tavix_test::messageScript("stamped"));
    ASSERT_EQ(tavix_test::makeImage(dir / "s.tvx", dir / "demo.exe").exitCode, 0);
    writeFile(dir / "one.ico", iconFile('\x11'));
    writeFile(dir / "two.ico", iconFile('\x22'));
    // The image before any stamping, used to show that nothing changed and to put the file back
    // between cases.
    original = readFile(dir / "demo.exe");
  }
  std::string image() { return readFile(dir / "demo.exe"); }
  std::string upper(std::string path) {
    // toupper takes values of unsigned char; a negative char passed directly would be undefined
    // behaviour.
    for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return path;
  }

  ScratchDir dir;
  std::string original;
};

TEST_F(Stamping, UsageAndVersionBoxes) {
  const std::vector<std::vector<std::string>> usage = {
      {"?"}, {"x", "help"}, {}, {"a", "b", "c", "d", "e"}, {"demo.exe"}, {"demo.exe", "i.ico", "NAME1"},
      {"a", "Help", "c", "d"}};
  for (const auto& args : usage) {
    SCOPED_TRACE(args.size());
    const auto r = runEmbd(dir, args);
    EXPECT_EQ(r.run.exitCode, 1);
    EXPECT_TRUE(has(r.run.err, kUsage)) << r.run.err;
    EXPECT_TRUE(has(r.run.err, "\n    this usage script.")) << r.run.err;
    EXPECT_EQ(r.clipboard.rfind(kUsage, 0), 0u) << "a wrong command line leaves the usage, not an older result";
  }
  const auto version = runEmbd(dir, {"v"});
  EXPECT_TRUE(has(version.run.err, "Name and Version Number: TVX_embd.EXE version 2.5")) << version.run.err;
}

TEST_F(Stamping, CheckTellsRuntimesFromOtherFiles) {
  writeFile(dir / "other", "not an interpreter at all");
  struct Case {
    std::string file;
    const char* clipboard;
  };
  const Case cases[] = {
      {dir / "demo.exe", "Tavix 2.5 Runtime"},
      {tavix_test::builtProgram("tavix"), "Tavix 2.5 Runtime"},  // the template counts as one
      {dir / "other", kNotRuntime},
      {tavix_test::builtProgram("TVX_embd"), kNotRuntime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(runEmbd(dir, {c.file, "check"}).clipboard, c.clipboard);
  }
  const auto missing = runEmbd(dir, {dir / "none.exe", "CHECK"});
  EXPECT_TRUE(has(missing.run.err, "Unable to continue processing: Error opening the Tavix file\n"));
  EXPECT_EQ(missing.clipboard, "Error opening the Tavix file");
  EXPECT_EQ(image(), original);
}

TEST_F(Stamping, WritesIconNameAndStyleAndReportsInUpperCase) {
  const auto r = runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "demo1", "585"});
  EXPECT_EQ(r.run.exitCode, 1);
  EXPECT_EQ(r.clipboard, "Successfully wrote icon " + upper(dir / "one.ico") + "\r\n and name DEMO1 to file \r\n" +
                             upper(dir / "demo.exe"));
  const std::string stamped = image();
  ASSERT_EQ(stamped.size(), original.size());
  EXPECT_EQ(stamped.substr(build::kModuleNameOffset, 5), "DEMO1");
  EXPECT_EQ(stamped.substr(build::kStyleByteOffset, 2), std::string("\x0F\x80", 2));  // 0x800F
  EXPECT_EQ(stamped.substr(build::kIconOffset, 4), original.substr(build::kIconOffset, 4));  // biSize stays
  EXPECT_EQ(stamped.substr(build::kIconWriteOffset, 740), stampedPart('\x11'));
  std::string rest = stamped;
  rest.replace(build::kModuleNameOffset, 5, original, build::kModuleNameOffset, 5);
  rest.replace(build::kStyleByteOffset, 2, original, build::kStyleByteOffset, 2);
  rest.replace(build::kIconWriteOffset, 740, original, build::kIconWriteOffset, 740);
  EXPECT_EQ(rest, original);  // nothing else changed
  struct stat st {};
  ASSERT_EQ(stat((dir / "demo.exe").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  const auto run = tavix_test::runHeadless(dir / "demo.exe");
  EXPECT_TRUE(has(run.out, "style=0x800F0000 ")) << run.out;
  EXPECT_TRUE(has(run.out, "app=\"DEMO1\"")) << run.out;
}

TEST_F(Stamping, TheSecondStampingIsTheOneThatStays) {
  runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "first", "0"});
  runEmbd(dir, {dir / "demo.exe", dir / "two.ico", "secnd", "11001111"});
  const std::string stamped = image();
  EXPECT_EQ(stamped.substr(build::kModuleNameOffset, 5), "SECND");
  EXPECT_EQ(stamped.substr(build::kStyleByteOffset, 2), std::string("\xCF\0", 2));
  EXPECT_EQ(stamped.substr(build::kIconWriteOffset, 740), stampedPart('\x22'));
}

TEST_F(Stamping, StyleArgumentsEndToEnd) {
  struct Case {
    const char* argument;
    std::string bytes;
  };
  // The lengths are given because the pairs contain zero bytes. "1111" and "00001111" come to the
  // same bytes as "11001111", and text that is no number gives the same as "0".
  const Case cases[] = {{"11001111", std::string("\xCF\0", 2)}, {"0", std::string("\0\x80", 2)},
                        {"585", std::string("\x0F\x80", 2)},    {"1111", std::string("\xCF\0", 2)},
                        {"00001111", std::string("\xCF\0", 2)}, {"abc", std::string("\0\x80", 2)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    // The cases stamp one image in turn, so a case also has to replace what the one before it
    // left.
    runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "abcde", c.argument});
    EXPECT_EQ(image().substr(build::kStyleByteOffset, 2), c.bytes);
  }
}

TEST_F(Stamping, ANameOfAnotherLengthWritesTheIconOnly) {
  for (const char* name : {"abcd", "abcdef"}) {
    SCOPED_TRACE(name);
    writeFile(dir / "demo.exe", original);
    const auto r = runEmbd(dir, {dir / "demo.exe", dir / "one.ico", name, "0"});
    EXPECT_TRUE(has(r.run.err, kNameError)) << r.run.err;
    EXPECT_EQ(r.clipboard, kNameError);
    const std::string stamped = image();
    EXPECT_EQ(stamped.substr(build::kIconWriteOffset, 740), stampedPart('\x11'));
    EXPECT_EQ(stamped.substr(build::kModuleNameOffset, 5), "TAVIX");
    EXPECT_EQ(stamped.substr(build::kStyleByteOffset, 2), std::string("\xCA\0", 2));
  }
  writeFile(dir / "demo.exe", original);
  EXPECT_TRUE(has(runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "abcde", "0"}).clipboard, "and name ABCDE"));
}

TEST_F(Stamping, FilesItCannotUseChangeNothing) {
  writeFile(dir / "short.ico", iconFile('\x11').substr(0, 765));
  writeFile(dir / "other", std::string(4000, 'x'));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // nullptr: the not-a-runtime text on the clipboard
  };
  const Case cases[] = {
      {"no icon file", {dir / "demo.exe", dir / "none.ico", "abcde", "0"}, "Error opening the bitmap file."},
      {"icon file one byte short", {dir / "demo.exe", dir / "short.ico", "abcde", "0"},
       "Error reading the bitmap file."},
      {"no such image", {dir / "none.exe", dir / "one.ico", "abcde", "0"}, "Error opening the Tavix file."},
      {"not a runtime", {dir / "other", dir / "one.ico", "abcde", "0"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = runEmbd(dir, c.args);
    if (c.message) {
      EXPECT_TRUE(has(r.run.err, std::string("Unable to continue processing: ") + c.message)) << r.run.err;
    }
    EXPECT_EQ(r.clipboard, c.message ? c.message : kNotRuntime);
  }
  EXPECT_EQ(readFile(dir / "other"), std::string(4000, 'x'));
  EXPECT_EQ(image(), original);
  if (geteuid() != 0) {  // root writes anyway
    chmod((dir / "demo.exe").c_str(), 0555);
    EXPECT_TRUE(has(runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "abcde", "0"}).run.err,
                    "Error opening the Tavix file."));
    EXPECT_EQ(image(), original);
  }
}

TEST_F(Stamping, AnythingButOne32By32SixteenColourIconIsRefusedAndChangesNothing) {
  using Edit = std::function<void(std::string&)>;
  struct Case {
    const char* what;
    Edit change;
  };
  const Case cases[] = {
      {"a cursor file", [](std::string& f) { f[2] = 2; }},
      {"two images", [](std::string& f) { f[4] = 2; }},
      {"16 x 16", [](std::string& f) { f[6] = f[7] = 16; }},
      {"the image elsewhere", [](std::string& f) { f[18] = 0x26; }},
      {"a 256-colour image", [](std::string& f) { f[22 + 14] = 8; }},
      {"a 48-pixel-wide image", [](std::string& f) { f[22 + 4] = 48; }},
      {"a PNG-style header", [](std::string& f) { f[22] = '\x89'; }},
      {"compressed", [](std::string& f) { f[22 + 16] = 2; }},
      {"a BMP", [](std::string& f) { f.replace(0, 2, "BM"); }},
      {"one byte short", [](std::string& f) { f.pop_back(); }},
  };
  writeFile(dir / "before.ico", iconFile('\x11'));
  ASSERT_TRUE(has(runEmbd(dir, {dir / "demo.exe", dir / "before.ico", "FIRST", "0"}).clipboard, "Successfully"));
  const std::string stamped = image();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(dir / "bad.ico", iconFile('\x22', c.change));
    const auto r = runEmbd(dir, {dir / "demo.exe", dir / "bad.ico", "OTHER", "0"}, /*keepClipboard=*/true);
    EXPECT_TRUE(has(r.run.err, "Unable to continue processing: Error reading the bitmap file.")) << r.run.err;
    EXPECT_EQ(r.clipboard, "Error reading the bitmap file.") << "the earlier success text is gone";
    EXPECT_EQ(image(), stamped);
  }
}

TEST_F(Stamping, AFailedWriteLeavesTheImageAsItWas) {
  tavix_test::RunOptions tight;
  tight.env["TAVIX_CLIPBOARD"] = dir / "clipboard";
  tight.fileSizeLimit = original.size() / 2;  // the new copy cannot be written whole
  const auto r = tavix_test::runWithoutDisplay(tavix_test::builtProgram("TVX_embd"),
                                               {dir / "demo.exe", dir / "one.ico", "abcde", "0"}, tight);
  EXPECT_TRUE(has(r.err, "Error writing the BMP into the Tavix Runtime file !")) << r.err;
  EXPECT_EQ(image(), original);
  EXPECT_EQ(readFile(dir / "clipboard"), "Error writing the BMP into the Tavix Runtime file !");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 5);  // no temporary left
}

TEST_F(Stamping, DosFormPathsResolveWithoutRegardToCase) {
  const std::string dos = dosfs::fs().toDos(dir.path());
  // On disk the names are demo.exe and one.ico. The lookup ignores case, and the report shows the
  // path as it was typed, in upper case.
  const auto r = runEmbd(dir, {dos + "\\Demo.Exe", dos + "\\ONE.ICO", "Dos12", "0"});
  EXPECT_TRUE(has(r.clipboard, "and name DOS12 to file \r\n" + upper(dos) + "\\DEMO.EXE")) << r.clipboard << r.run.err;
  EXPECT_EQ(image().substr(build::kModuleNameOffset, 5), "DOS12");
}

// A process id that no process has: a child that has ended and been reaped.
pid_t deadPid() {
  const pid_t child = fork();
  // _exit leaves without running the exit handlers and buffer flushes inherited from the test
  // program.
  if (child == 0) _exit(0);
  // Until it is reaped, an ended child still occupies its process id.
  waitpid(child, nullptr, 0);
  return child;
}

mode_t modeOf(const std::string& path) {
  struct stat st {};
  // 07777 keeps setuid, setgid and sticky along with the permission bits. A file that is missing
  // gives 0.
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

mode_t currentUmask() {
  // The mask can only be read by setting another one, so it is put back straight away.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

TEST_F(Stamping, NeitherStampingNorMakingCarriesOverSetuidAndBothKeepPermissionBits) {
  // As root (as in CI) this is the real danger: a setuid-root runtime whose
  // script anyone could run.
  if (geteuid() == 0) {
    // Comes before the chmod, because a change of owner can clear the setuid and setgid bits.
    ASSERT_EQ(chown((dir / "demo.exe").c_str(), 1234, 1234), 0);
  }
  ASSERT_EQ(chmod((dir / "demo.exe").c_str(), 06755), 0);
  const auto stamped = runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "ABCDE", "0"});
  EXPECT_TRUE(has(stamped.clipboard, "Successfully wrote icon")) << stamped.run.err;
  EXPECT_EQ(modeOf(dir / "demo.exe"), 0755u);

  // before is the mode of an existing output, after the mode expected once it has been replaced.
  // For a new output under a umask of 022, 0777 & ~022 gives 0755.
  struct Case {
    const char* what;
    mode_t before;  // 0: no output yet
    mode_t after;
  } cases[] = {
      {"a private output stays private", 0700, 0700},
      {"setuid and setgid dropped, sticky too", 07755, 0755},
      {"a new output gets the umask's bits", 0, 0777 & ~currentUmask()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = dir / "out.exe";
    // Clears away the output of the case before, whose mode would otherwise be the one carried
    // over.
    std::filesystem::remove(out);
    if (c.before) {
      writeFile(out, "old output");
      ASSERT_EQ(chmod(out.c_str(), c.before), 0);
    }
    ASSERT_EQ(tavix_test::makeImage(dir / "s.tvx", out).exitCode, 0);
    EXPECT_EQ(modeOf(out), c.after);
  }
}

TEST_F(Stamping, AnExactNameWinsOverOneThatDiffersInCaseAndTwoSuchAreAnError) {
  // Two files whose names differ only in case, which needs a file system that tells them apart.
  ASSERT_TRUE(std::filesystem::copy_file(dir / "demo.exe", dir / "DEMO.EXE"));
  const auto r = runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "lower", "0"});
  EXPECT_TRUE(has(r.clipboard, "Successfully wrote icon")) << r.run.err;
  EXPECT_EQ(image().substr(build::kModuleNameOffset, 5), "LOWER");
  EXPECT_EQ(readFile(dir / "DEMO.EXE"), original) << "the other spelling is another file";

  // Neither spelling given: no guess between the two.
  const std::string dos = dosfs::fs().toDos(dir.path());
  // Demo.Exe matches both files when case is ignored and neither exactly. The tool reports that it
  // cannot open the file, and both stay as they were.
  const auto ambiguous = runEmbd(dir, {dos + "\\Demo.Exe", dir / "one.ico", "MIXED", "0"});
  EXPECT_TRUE(has(ambiguous.run.err, "Error opening the Tavix file.")) << ambiguous.run.err;
  EXPECT_EQ(readFile(dir / "DEMO.EXE"), original);
  EXPECT_EQ(image().substr(build::kModuleNameOffset, 5), "LOWER");
}

TEST_F(Stamping, TheWholeIdentityTextIsCheckedToItsLastByte) {
  // Differs from the interpreter in the 47th identity byte alone.
  const std::string copy = dir / "almost.exe";
  ASSERT_TRUE(std::filesystem::copy_file(tavix_test::builtProgram("tavix"), copy));
  // Counted from 0, so offset 46 is the 47th byte.
  const std::string last = readFile(copy).substr(build::kIdentityOffset + 46, 1);
  // Chooses a replacement that is sure to differ from the byte found there.
  tavix_test::patchFile(copy, build::kIdentityOffset + 46, last == "X" ? "Y" : "X");
  const std::string before = readFile(copy);
  EXPECT_EQ(runEmbd(dir, {copy, "CHECK"}).clipboard, kNotRuntime);
  EXPECT_EQ(runEmbd(dir, {copy, dir / "one.ico", "ABCDE", "0"}).clipboard, kNotRuntime);
  EXPECT_EQ(readFile(copy), before);
}

TEST_F(Stamping, AFifoAsImageOrIconIsRefusedAtOnce) {
  // No process has the other end open, so a plain blocking open for reading would wait without
  // end.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"image", {dir / "fifo", dir / "one.ico", "ABCDE", "0"}, "Error opening the Tavix file."},
      {"icon", {dir / "demo.exe", dir / "fifo", "ABCDE", "0"}, "Error opening the bitmap file."},
      {"checked image", {dir / "fifo", "CHECK"}, "Error opening the Tavix file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = runEmbd(dir, c.args);  // bounded in time: a hang fails here
    EXPECT_FALSE(r.run.timedOut);
    EXPECT_TRUE(has(r.run.err, c.message)) << r.run.err;
  }
  EXPECT_EQ(image(), original);
}

TEST_F(Stamping, ADeadWritersTemporariesGoWhenTheNextWriteComes) {
  // The temporary's name carries the process id of its writer. deadPid() stands for a writer that
  // is gone, getpid() for one still running, namely this test.
  const std::string stale = dir.path("/.demo.exe.new-" + std::to_string(deadPid()) + "-0");
  const std::string live = dir.path("/.demo.exe.new-" + std::to_string(getpid()) + "-0");
  writeFile(stale, "left by a killed TVX_embd");
  writeFile(live, "being written right now");
  // A successful stamping of demo.exe is what clears the leftover away; the file of the running
  // writer must survive it.
  const auto r = runEmbd(dir, {dir / "demo.exe", dir / "one.ico", "ABCDE", "0"});
  EXPECT_TRUE(has(r.clipboard, "Successfully wrote icon")) << r.run.err;
  EXPECT_FALSE(tavix_test::fileExists(stale));
  EXPECT_TRUE(tavix_test::fileExists(live)) << "its writer still runs";
}

}  // namespace

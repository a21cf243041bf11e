// dimension as a script or a user runs it: a BMP path on the command line,
// the three numbers on the clipboard after it has ended, failures on the
// error output, exit code 1 always.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "tests/support/clipboards.h"
#include "tests/support/dos_form.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::RunResult;
using tavix_test::runBuilt;

// Put on the clipboard before a run, to tell replaced text from text left alone.
constexpr const char* kUntouched = "left by someone else";

// Writes the low byte first. A negative number cast to uint32_t keeps its two's complement form,
// so a height of -48 is stored as D0 FF FF FF.
void putLe(std::string& s, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A BMP file as a paint program writes it: both headers, the colour table
// its depth has, the rows padded to four bytes.
std::string bmpFile(int32_t width, int32_t height, uint16_t bits) {
  // Depths up to 8 bits have a table of 4-byte entries: 8 bits give 256 of them, and the pixels
  // start at 14 + 40 + 1024 = 1078.
  const uint32_t colours = bits <= 8 ? 1u << bits : 0;
  const uint32_t offset = 14 + 40 + 4 * colours;
  const uint32_t absWidth = static_cast<uint32_t>(width < 0 ? -width : width);
  const uint32_t absHeight = static_cast<uint32_t>(height < 0 ? -height : height);
  // Rounds a row's bits up to whole groups of 32: 33 pixels at 1 bit need (33 + 31) / 32 * 4 = 8
  // bytes.
  const uint32_t rowBytes = (absWidth * bits + 31) / 32 * 4;
  // Everything not set below stays zero, the colour table and the pixels included.
  std::string f(offset + rowBytes * absHeight, '\0');
  f[0] = 'B';
  f[1] = 'M';
  // Offsets count from the start of the file: the file header takes the first 14 bytes, the
  // 40-byte info header begins at 14.
  putLe(f, 2, static_cast<uint32_t>(f.size()), 4);
  putLe(f, 10, offset, 4);
  putLe(f, 14, 40, 4);
  putLe(f, 18, static_cast<uint32_t>(width), 4);
  putLe(f, 22, static_cast<uint32_t>(height), 4);
  putLe(f, 26, 1, 2);
  putLe(f, 28, bits, 2);
  return f;
}

// One picture and the clipboard text expected from it: bit count, height and width, each ended by
// CR LF.
struct Reported {
  const char* what;
  std::string file;
  const char* text;
};

class DimensionHeadless : public ::testing::Test {
 protected:
  tavix_test::ScratchDir scratch;
  // Made from scratch, so it has to be declared after it: members are initialised in order of
  // declaration.
  tavix_test::HeadlessClipboard clipboard{scratch};
};

TEST_F(DimensionHeadless, LeavesBitCountHeightAndWidth) {
  // The numbers are taken as signed 16-bit words: 40000 becomes 40000 - 65536 = -25536, and 70000
  // becomes 70000 - 65536 = 4464. In the file of letters each word is 0x4141, which is 16705.
  const Reported cases[] = {
      {"256 colours, 640 x 480", bmpFile(640, 480, 8), "8\r\n480\r\n640\r\n"},
      {"24 bits, 1000 x 1000", bmpFile(1000, 1000, 24), "24\r\n1000\r\n1000\r\n"},
      {"stored top-down", bmpFile(64, -48, 8), "8\r\n-48\r\n64\r\n"},
      {"width 40000: low 16 bits, signed", bmpFile(40000, 2, 8), "8\r\n2\r\n-25536\r\n"},
      {"height 70000 keeps only its low word", bmpFile(4, 70000, 1), "1\r\n4464\r\n4\r\n"},
      {"exactly the headers and a colour table", bmpFile(16, 16, 8).substr(0, 1078), "8\r\n16\r\n16\r\n"},
      {"no BMP at all, but long enough", std::string(1078, 'A'), "16705\r\n16705\r\n16705\r\n"},
  };
  for (const Reported& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard.put(kUntouched);
    const RunResult run = runBuilt("dimension", {scratch.write("picture.bmp", c.file)});
    // Success ends with 1 as well, so only the empty error output and the clipboard tell it from a
    // failure.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(clipboard.text(), c.text);
  }
}

TEST_F(DimensionHeadless, TakesDosFormPathsWithoutRegardToCase) {
  // Stored under a mixed-case name, which the converted path has to find even on a case-sensitive
  // host.
  const std::string host = scratch.write("Pics/Banner.bmp", bmpFile(420, 315, 8));
  const RunResult run = runBuilt("dimension", {tavix_test::dosFormUpper(host)});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(clipboard.text(), "8\r\n315\r\n420\r\n");
}

struct Refused {
  const char* what;
  std::string argument;  // empty: no argument at all
  std::string message;
};

TEST_F(DimensionHeadless, FailuresAreReportedAndLeaveTheClipboardAlone) {
  scratch.dir("folder");
  const std::string fifo = scratch.path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The least size is 1078 bytes, enough for both headers and 256 colours, whatever the picture's
  // own depth. The picture with 16 colours is complete at 14 + 40 + 64 + 512 = 630 bytes and still
  // refused.
  const Refused cases[] = {
      {"16 colours, 32 x 32: 630 bytes, shorter than the headers", scratch.write("small.bmp", bmpFile(32, 32, 4)),
       "\nRead input BMP header failed\n"},
      {"one byte short", scratch.write("short.bmp", bmpFile(16, 16, 8).substr(0, 1077)),
       "\nRead input BMP header failed\n"},
      {"empty file", scratch.write("empty.bmp", ""), "\nRead input BMP header failed\n"},
      {"missing file", scratch.path("missing.bmp"), "\nError opening the input file \n: No such file or directory\n"},
      {"missing folder on the way", tavix_test::dosFormUpper(scratch.path("nowhere/x.bmp")),
       "\nError opening the input file \n: No such file or directory\n"},
      {"no argument", "", "\nError opening the input file \n: No such file or directory\n"},
      {"a folder", scratch.path("folder"), "\nRead input BMP header failed\n: Is a directory\n"},
      {"a fifo nobody writes to", fifo, "\nSeek error on input file header\n"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard.put(kUntouched);
    const RunResult run =
        runBuilt("dimension", c.argument.empty() ? std::vector<std::string>{} : std::vector{c.argument});
    // A program that waited for a writer on the fifo would show up here.
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(clipboard.text(), kUntouched);
  }
}

TEST_F(DimensionHeadless, MakesTheClipboardFileWhenThereIsNone) {
  // There is no colour table at 32 bits, but 54 + 4096 bytes of headers and pixels are well over
  // the least size.
  const RunResult run = runBuilt("dimension", {scratch.write("a.bmp", bmpFile(32, 32, 32))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(clipboard.text(), "32\r\n32\r\n32\r\n");
}

class DimensionOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so without a display these tests
    // count as skipped, not failed.
    if (!display.start()) GTEST_SKIP() << display.whyNot();
  }
  tavix_test::ScratchDir scratch;
  tavix_test::DisplayClipboard display;
};

TEST_F(DimensionOnDisplay, NumbersStayOnTheClipboardAfterItEnded) {
  const RunResult run = runBuilt("dimension", {scratch.write("p.bmp", bmpFile(640, 480, 8))});
  ASSERT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  // The exit code is already in hand, so the text is read after the program has ended.
  EXPECT_EQ(display.text(), "8\r\n480\r\n640\r\n");
}

TEST_F(DimensionOnDisplay, FailureLeavesAnotherProgramsText) {
  ASSERT_TRUE(display.put(kUntouched));
  // Again 630 bytes, too few for the headers and a full colour table.
  const RunResult run = runBuilt("dimension", {scratch.write("s.bmp", bmpFile(32, 32, 4))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "\nRead input BMP header failed\n");
  EXPECT_EQ(display.text(), kUntouched);
}

}  // namespace

// Without a display the clipboard is a file: what one headless run puts
// there, another run and the kit's command-line programs read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/clipboard/clipboard.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/scratch_dir.h"

namespace platform::headless {
namespace {

using tavix_test::readFile;

class HeadlessClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");  // the kit's programs use the file only without one
    setenv("TAVIX_CLIPBOARD", (dir_ / "board/clipboard").c_str(), 1);
  }
  void TearDown() override { unsetenv("TAVIX_CLIPBOARD"); }
  Options optionsWithTranscript() {
    Options o;
    o.transcriptPath = dir_ / "transcript.txt";
    return o;
  }
  tavix_test::ScratchDir dir_;
};

TEST_F(HeadlessClipboard, SharedThroughTheFileWithOtherRunsAndTheKit) {
  {
    HeadlessPlatform one(optionsWithTranscript());
    EXPECT_FALSE(one.clipboardText()) << "no file yet: no text";
    ASSERT_TRUE(one.setClipboardText("caf\xE9 au lait"));
  }
  EXPECT_EQ(readFile(dir_ / "board/clipboard"), "caf\xE9 au lait");
  EXPECT_EQ(readFile(dir_ / "transcript.txt"), "clipboard put \"caf\xC3\xA9 au lait\"\n");

  HeadlessPlatform two{Options{}};
  EXPECT_EQ(two.clipboardText(), "caf\xE9 au lait");
  // What transfer or dimension leaves there without a display.
  ASSERT_TRUE(clipboard::leaveText("24\r\n2\r\n3"));
  EXPECT_EQ(two.clipboardText(), "24\r\n2\r\n3");
}

TEST_F(HeadlessClipboard, TextEndsAtItsFirstZeroAndAnEmptyFileIsEmptyText) {
  HeadlessPlatform p{Options{}};
  ASSERT_TRUE(clipboard::writeFile(std::string("ab\0cd", 5)));
  EXPECT_EQ(p.clipboardText(), "ab");
  ASSERT_TRUE(clipboard::writeFile(""));
  EXPECT_EQ(p.clipboardText(), "");
}

TEST_F(HeadlessClipboard, AFileThatCannotBeWrittenIsReportedAndRefused) {
  // The clipboard's directory is a file: nothing can be written below it.
  std::ofstream(dir_ / "blocked") << "x";
  setenv("TAVIX_CLIPBOARD", (dir_ / "blocked/clipboard").c_str(), 1);
  HeadlessPlatform p(optionsWithTranscript());
  EXPECT_FALSE(p.setClipboardText("lost"));
  EXPECT_NE(readFile(dir_ / "transcript.txt").find("clipboard put \"lost\" failed"), std::string::npos);
}

TEST_F(HeadlessClipboard, LongTextsAreShortenedInTheTranscript) {
  HeadlessPlatform p(optionsWithTranscript());
  ASSERT_TRUE(p.setClipboardText(std::string(5000, 'x')));
  EXPECT_EQ(readFile(dir_ / "transcript.txt"), "clipboard put \"" + std::string(200, 'x') + "\"... (5000 bytes)\n");
  EXPECT_EQ(p.clipboardText()->size(), 5000u);
}

}  // namespace
}  // namespace platform::headless

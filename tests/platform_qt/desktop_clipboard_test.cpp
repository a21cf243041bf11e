#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/clipboard/clipboard.h"
#include "platform/qt/program_starter.h"
#include "tests/platform_qt/desktop_test_support.h"

namespace platform::clipboard {
namespace {

using tavix_test::clipboardOwnerPid;
using tavix_test::waitUntil;
using tavix_test::xclipOut;
using tavix_test::XvfbDesktop;

class DesktopClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = tavix_test::sharedDesktop();
    if (!desktop) GTEST_SKIP() << "no X test desktop";
  }
  XvfbDesktop* desktop = nullptr;
};

TEST_F(DesktopClipboardTest, LeftTextOutlivesItsProgramAndOthersReadIt) {
  ASSERT_TRUE(leaveText("holder caf\xe9"));
  // leaveText returned: the holder owns the selection already, not us.
  const pid_t holder = clipboardOwnerPid();
  EXPECT_NE(holder, 0);
  EXPECT_NE(holder, getpid());
  EXPECT_EQ(xclipOut(), "holder caf\xc3\xa9");
  EXPECT_EQ(xclipOut("STRING"), "holder caf\xe9");  // Latin-1
  const std::string targets = xclipOut("TARGETS");
  for (const char* t : {"UTF8_STRING", "STRING", "TEXT", "TARGETS"}) EXPECT_NE(targets.find(t), std::string::npos) << t;
  EXPECT_EQ(readText(), std::optional<std::string>("holder caf\xe9"));
}

TEST_F(DesktopClipboardTest, ASecondTextReplacesTheFirstAndItsHolderEnds) {
  ASSERT_TRUE(leaveText("first"));
  const pid_t first = clipboardOwnerPid();
  ASSERT_NE(first, 0);
  ASSERT_TRUE(leaveText("second"));
  EXPECT_NE(clipboardOwnerPid(), first);
  EXPECT_EQ(xclipOut(), "second");
  EXPECT_TRUE(waitUntil([&] { return qt::processEnded(first); }));
}

TEST_F(DesktopClipboardTest, ReadsWhatAnotherProgramLeft) {
  int status = -1;
  XvfbDesktop::run("printf 'from xclip \\303\\251' | xclip -selection clipboard -i >/dev/null 2>&1", &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(readText(), std::optional<std::string>("from xclip \xe9"));
}

TEST_F(DesktopClipboardTest, LargeTextsCrossWhole) {
  std::string text;
  for (int i = 0; text.size() < 300000; ++i) text += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(leaveText(text));
  EXPECT_EQ(xclipOut(), text);
  EXPECT_EQ(readText(), std::optional<std::string>(text));
}

TEST(DesktopClipboardAlone, NobodyOwningTheClipboardMeansNoText) {
  XvfbDesktop desktop;
  if (!desktop.start(false)) GTEST_SKIP() << desktop.whyNot();
  EXPECT_EQ(readText(), std::nullopt);
  ASSERT_TRUE(leaveText("x"));
  EXPECT_EQ(readText(), std::optional<std::string>("x"));
}

}  // namespace
}  // namespace platform::clipboard

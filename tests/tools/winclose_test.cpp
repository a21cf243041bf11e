// winclose on a real desktop: another program's window (xmessage) is closed
// by its caption, under openbox and with no window manager at all.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/env_guard.h"
#include "tests/support/program_run.h"
#include "tests/support/xvfb_desktop.h"

namespace {

using namespace std::chrono_literals;
using tavix_test::RunResult;
using tavix_test::runBuilt;

// xwininfo exits with 0 when it finds a window of that name. The title goes between single quotes
// in a shell command, so it must not contain one itself.
bool windowShown(const std::string& title) {
  int status = -1;
  tavix_test::XvfbDesktop::run("xwininfo -name '" + title + "' >/dev/null 2>&1", &status);
  return status == 0;
}

// An xmessage window with the caption, up and mapped; ended when the test ends.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& title) {
    // A display just started on a busy machine now and then turns its first
    // client away; the program is then started again.
    for (int attempt = 0; attempt < 3 && !shown_; ++attempt) shown_ = start(title);
  }
  bool shown() const { return shown_; }
  // program_ is set by then, because the constructor makes at least one attempt.
  bool endsWithin(std::chrono::milliseconds t) { return program_->waitForExit(t); }

 private:
  bool start(const std::string& title) {
    // emplace destroys the program of a failed attempt before it starts the next one.
    program_.emplace(std::vector<std::string>{"xmessage", "-title", title, "a window of another program"},
                     tavix_test::RunOptions{}, tavix_test::Streams{-1, -1});
    bool ended = false;
    // Stops at whichever comes first, the window or the end of the program, so a client turned
    // away does not use up the full 10 seconds.
    tavix_test::waitUntil([&] { return (ended = program_->waitForExit(0ms)) || windowShown(title); }, 10000);
    // The result of the wait is not used, so the window is looked up again here; a wait that ran
    // out therefore counts as a failed start.
    return program_->started() && !ended && windowShown(title);
  }
  std::optional<tavix_test::RunningProgram> program_;
  bool shown_ = false;
};

// The parameter says whether a window manager runs, so every test here has to hold both with and
// without one.
class WincloseOnDisplay : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!desktop.start(/*withWindowManager=*/GetParam())) GTEST_SKIP() << desktop.whyNot();
  }
  tavix_test::XvfbDesktop desktop;
};

TEST_P(WincloseOnDisplay, ClosesTheWindowWithThatCaption) {
  // The arguments are taken as one title joined by single blanks, so "Notes", "-", "draft" has to
  // match "Notes  -  draft" although its double blanks are lost.
  struct Case {
    const char* what;
    std::string caption;
    std::vector<std::string> args;
  } cases[] = {
      {"one argument", "Tavix Help v2.4", {"Tavix Help v2.4"}},
      {"the title in words, as a command line splits it", "Brantis Visual Shell", {"Brantis", "Visual", "Shell"}},
      {"without regard to case", "Notepad - DEMO.TVX", {"notepad", "-", "demo.tvx"}},
      {"runs of blanks lost on the way", "Notes  -  draft", {"Notes", "-", "draft"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made inside the loop, so the window of one case is gone before the next begins.
    OtherProgram other(c.caption);
    ASSERT_TRUE(other.shown());
    const RunResult run = runBuilt("winclose", c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exit status is only winclose's own word; that xmessage ends shows the window really was
    // closed.
    EXPECT_TRUE(other.endsWithin(5s));
  }
}

TEST_P(WincloseOnDisplay, NoWindowWithTheCaption) {
  OtherProgram other("Tavix Help v2.4");
  ASSERT_TRUE(other.shown());
  // Near misses: only the beginning of the caption, the caption with more after it, and one
  // differing in its last digit.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"Tavix Help"}, {"Tavix Help v2.4 (2)"}, {"Tavix", "Help", "v2.5"}}) {
    const RunResult run = runBuilt("winclose", args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no window"), std::string::npos) << run.err;
  }
  // One window serves all three runs, and the short wait gives a mistaken close time to show.
  EXPECT_FALSE(other.endsWithin(300ms)) << "another window was closed";
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WincloseOnDisplay, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Openbox" : "None"; });

TEST(Winclose, NoDisplayOrNoTitle) {
  tavix_test::EnvGuard env;
  // Keeps winclose from reaching a display that the tests themselves were started on.
  env.unset("DISPLAY");
  EXPECT_EQ(runBuilt("winclose", {"Tavix Help v2.4"}).exitCode, 1);
  const RunResult bare = runBuilt("winclose", {});
  // A missing title gives 1 like the other failures, so only the message tells them apart.
  EXPECT_EQ(bare.exitCode, 1);
  EXPECT_EQ(bare.err, "usage: winclose TITLE\n");
}

}  // namespace

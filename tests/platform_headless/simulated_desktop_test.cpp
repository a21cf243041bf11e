// The simulated desktop finds windows as FindWindow does: the first in the
// stacking order whose caption equals the text without regard to case.
#include <gtest/gtest.h>

#include "platform/headless/simulated_desktop.h"
#include "platform/headless/transcript.h"
#include "platform/platform.h"
#include "tests/support/scratch_dir.h"

namespace platform::headless {
namespace {

class SimulatedDesktopTest : public ::testing::Test {
 protected:
  std::string transcript() { return tavix_test::readFile(dir / "transcript.txt"); }
  tavix_test::ScratchDir dir;
  Transcript t{dir / "transcript.txt", 0};
  SimulatedDesktop desktop{t};
};

TEST_F(SimulatedDesktopTest, CaptionsMatchWithoutRegardToCase) {
  desktop.addMainWindow("Tavix - a.tvx", 0, 0, 100, 100);
  desktop.appear("R\xC9SUM\xC9 - Notepad");
  desktop.appear("Second");
  EXPECT_TRUE(desktop.find("r\xE9sum\xE9 - NOTEPAD"));
  EXPECT_TRUE(desktop.find("TAVIX - A.TVX"));
  EXPECT_FALSE(desktop.find("Second "));
  EXPECT_FALSE(desktop.find("resume - notepad"));  // an accent is no case
}

TEST_F(SimulatedDesktopTest, TheTopmostOfEqualCaptionsAndTheOneActivated) {
  desktop.addMainWindow("Main", 0, 0, 100, 100);
  desktop.appear("Twin");
  desktop.appear("Other");
  desktop.appear("twin");
  auto top = desktop.find("TWIN");
  ASSERT_TRUE(top);
  desktop.setTitle(*top, "Renamed");
  EXPECT_TRUE(desktop.find("Twin"));  // the lower one is still there
  // Activating raises the window: the transcript names the window activated.
  desktop.activate(*desktop.find("Main"));
  EXPECT_EQ(desktop.activeCaption(), "Main");
  EXPECT_TRUE(desktop.mainIsActive());
  const std::string text = transcript();
  EXPECT_NE(text.find("desktop activate \"Main\"\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace platform::headless

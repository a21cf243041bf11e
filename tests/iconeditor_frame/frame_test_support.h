#pragma once
// What the frame's window tests share: the application on the offscreen
// platform, a private settings folder, the end of the program observed
// instead of taken, and the boxes the windows show, answered from inside
// their own event loop.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace icon::frame_test {

struct Box {
  std::string caption, text;
};

class FrameTest : public ::testing::Test {
 protected:
  FrameTest();
  ~FrameTest() override;

  // Each box shown from now on is written down and answered with `button`
  // (OK for a box without it).
  void answerBoxes(QMessageBox::StandardButton button = QMessageBox::Ok);
  std::string settingsText() const { return dir.read("config/ravelle/RAVELLE.INI"); }
  bool settingsExist() const { return tavix_test::fileExists(dir / "config/ravelle/RAVELLE.INI"); }
  // Runs deferred deletions, so destroyed windows are gone.
  static void settle();

  tavix_test::ScratchDir dir;
  tavix_test::EnvGuard env;
  std::vector<Box> boxes;
  int quitCalls = 0;

 private:
  QTimer* answerer_ = nullptr;
};

}  // namespace icon::frame_test

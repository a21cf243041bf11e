#pragma once
// A private X desktop for tests that need real windows: Xvfb on a free
// display, optionally with openbox as its window manager. Sets DISPLAY for
// the process (and the programs it starts) while it lives.
//
//   XvfbDesktop desktop;
//   if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
#include <sys/types.h>

#include <optional>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/wait_until.h"

namespace tavix_test {

class XvfbDesktop {
 public:
  XvfbDesktop() = default;
  ~XvfbDesktop();
  XvfbDesktop(const XvfbDesktop&) = delete;
  XvfbDesktop& operator=(const XvfbDesktop&) = delete;

  // False (with whyNot()) when Xvfb or openbox is missing or does not come up.
  // screen: Xvfb's WIDTHxHEIGHTxDEPTH.
  bool start(bool withWindowManager = true, const std::string& screen = "1280x1024x24");
  void stop();
  void stopWindowManager();

  const std::string& display() const { return display_; }
  const std::string& whyNot() const { return whyNot_; }
  pid_t windowManagerPid() const { return wm_ ? wm_->pid() : 0; }
  bool windowManagerRunning();

  // shellOutput, for the X tools (xclip, xprop, xwininfo): DISPLAY is set.
  static std::string run(const std::string& commandLine, int* status = nullptr);

  // The screen's box of the window of that title, frame and all, once the
  // window manager has framed it; right and bottom exclusive.
  struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  static std::optional<Frame> frameOf(const std::string& title);

 private:
  bool waitForWindowManager();
  std::optional<RunningProgram> server_;
  std::optional<RunningProgram> wm_;
  std::string display_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
  std::string whyNot_;
};

}  // namespace tavix_test

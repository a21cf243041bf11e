#pragma once
// A private X desktop for tests that need real windows: Xvfb on a free
// display, optionally with openbox as its window manager. Sets DISPLAY for
// the process (and the programs it starts) while it lives.
//
//   XvfbDesktop desktop;
//   if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>

namespace tavix_test {

class XvfbDesktop {
 public:
  XvfbDesktop() = default;
  ~XvfbDesktop();
  XvfbDesktop(const XvfbDesktop&) = delete;
  XvfbDesktop& operator=(const XvfbDesktop&) = delete;

  // False (with whyNot()) when Xvfb or openbox is missing or does not come up.
  bool start(bool withWindowManager = true);
  void stop();
  void stopWindowManager();

  const std::string& display() const { return display_; }
  const std::string& whyNot() const { return whyNot_; }
  pid_t windowManagerPid() const { return wmPid_; }
  bool windowManagerRunning();

  // Runs a command line through /bin/sh with DISPLAY set (the test's own
  // tools: xclip, xprop, xwininfo); its standard output, exit status in *status.
  static std::string run(const std::string& commandLine, int* status = nullptr);

 private:
  bool waitForWindowManager();
  pid_t serverPid_ = 0;
  pid_t wmPid_ = 0;
  std::string display_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
  std::string whyNot_;
};

// Polls a condition for up to timeoutMs; true once it holds.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace tavix_test

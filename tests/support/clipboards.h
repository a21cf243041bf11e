#pragma once
// The two clipboards the kit's programs leave results on, as a test sees
// them from outside: the clipboard file when there is no display, and the X
// clipboard of a private Xvfb display read and written with xclip, as any
// other program would.
#include <optional>
#include <string>

#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {

// No display for the programs this test starts; the clipboard is a file of
// the test's own.
class HeadlessClipboard {
 public:
  explicit HeadlessClipboard(const ScratchDir& scratch);
  const std::string& filePath() const { return path_; }
  std::optional<std::string> text() const;  // none when there is no file
  void put(const std::string& text) const;

 private:
  EnvGuard env_;
  std::string path_;
};

// A private display (Xvfb, with openbox when asked) for the programs this
// test starts.
class DisplayClipboard {
 public:
  // False with a reason when Xvfb cannot be had.
  bool start(bool withWindowManager = false);
  const std::string& whyNot() const { return desktop_.whyNot(); }
  // The clipboard's text as UTF-8, as `xclip -o` gives it; none when nobody serves it.
  std::optional<std::string> text() const;
  // Another program (xclip) takes the clipboard with this UTF-8 text.
  bool put(const std::string& utf8) const;

 private:
  EnvGuard env_;
  XvfbDesktop desktop_;
};

}  // namespace tavix_test

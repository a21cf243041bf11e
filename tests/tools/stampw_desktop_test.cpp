// stampw on a real desktop, started as the shell starts it: a folder on the
// clipboard. That folder holds a TVX_embd of its own; the one stampw runs is
// still the kit's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_desktop.h"

namespace {

using tavix_test::XvfbDesktop;
using tavix_test::waitUntil;

TEST(StampwDesktop, TheFolderOnTheClipboardNeverPicksTheTVXembdItRuns) {
  XvfbDesktop desktop;
  if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
  tavix_test::ScratchDir planted;
  const std::string marker = planted.path("planted-ran");
  planted.write("TVX_embd", "#!/bin/sh\ntouch '" + marker + "'\nprintf planted | xclip -selection clipboard >/dev/null 2>&1\n", 0755);
  planted.write("image", "not a runtime image");
  XvfbDesktop::run("printf '%s' '" + planted.path() + "' | xclip -selection clipboard >/dev/null 2>&1");

  tavix_test::RunOptions options;
  options.env["QT_QPA_PLATFORM"] = "xcb";
  tavix_test::RunningProgram stampw({tavix_test::builtProgram("stampw")}, options);
  std::string id;
  ASSERT_TRUE(waitUntil([&] {
    id = XvfbDesktop::run("xdotool search --name 'Embed Icon - Tavix Runtime' 2>/dev/null | head -1");
    while (!id.empty() && id.back() == '\n') id.pop_back();
    return !id.empty();
  }, 20000)) << "stampw's window";
  // Typed into once it is the window manager's and has the focus.
  ASSERT_TRUE(waitUntil([&] { return XvfbDesktop::run("xdotool getactivewindow 2>/dev/null") == id + "\n"; }, 20000))
      << "stampw's window in front";
  // Alt+R to the runtime's field, a name, Alt+C for Check.
  XvfbDesktop::run("xdotool windowactivate --sync " + id + " key alt+r type '" + planted.path("image") + "'");
  XvfbDesktop::run("xdotool windowactivate --sync " + id + " key alt+c");
  // TVX_embd leaves its answer on the clipboard, which stampw then shows.
  std::string answer;
  EXPECT_TRUE(waitUntil([&] {
    answer = XvfbDesktop::run("xclip -o -selection clipboard 2>/dev/null");
    return answer != planted.path();
  }, 20000)) << "no answer from a TVX_embd";
  EXPECT_NE(answer, "planted");
  struct stat st {};
  EXPECT_NE(stat(marker.c_str(), &st), 0) << "the TVX_embd in the clipboard's folder ran";
  stampw.stop(std::chrono::seconds(2));
}

}  // namespace

// The Brantis shell on a real X desktop: its runtime image starts from its
// folder, its buttons start tavix and ravelle, their windows are found by
// the programs that own them and raised, and a second shell only brings the
// first one forward; a script goes to the editor (xmessage stands in for
// it), which the shell places, keeps in front and closes at Exit, Test runs
// that script, and the two helps open in winhelp and close at Exit too. Screenshots go to $TAVIX_SCREENSHOTS when it is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace {

namespace fs = std::filesystem;
using tavix_test::XvfbDesktop;
using tavix_test::waitUntil;

constexpr const char* kTitle = "Tavix Tools v2.5p";

struct Window {
  std::string id, program, title;
};

// The managed windows with the name of the program that owns each.
std::vector<Window> windows() {
  std::vector<Window> found;
  std::istringstream list(XvfbDesktop::run("wmctrl -lp"));
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string id, desk, pid, host;
    words >> id >> desk >> pid >> host;
    std::string title;
    std::getline(words, title);
    if (!title.empty() && title[0] == ' ') title.erase(0, 1);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/" + pid + "/exe", ec);
    found.push_back({id, ec ? std::string() : exe.filename().string(), title});
  }
  return found;
}

std::optional<Window> windowOf(const std::string& program) {
  for (const Window& w : windows())
    if (w.program == program) return w;
  return std::nullopt;
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

// The outer frame of a window, as the window manager placed it: the client
// area widened by the frame's sides (_NET_FRAME_EXTENTS: left, right, top,
// bottom).
Geometry frameOf(const std::string& id) {
  std::istringstream info(XvfbDesktop::run("xwininfo -id " + id));
  Geometry g;
  std::string line;
  while (std::getline(info, line)) {
    auto value = [&](const char* key, int& out) {
      if (line.find(key) != std::string::npos) out = std::stoi(line.substr(line.find(':') + 1));
    };
    value("Absolute upper-left X", g.x);
    value("Absolute upper-left Y", g.y);
    value("Width", g.width);
    value("Height", g.height);
  }
  std::string extents = XvfbDesktop::run("xprop -id " + id + " _NET_FRAME_EXTENTS");
  int left = 0, right = 0, top = 0, bottom = 0;
  if (size_t eq = extents.find('='); eq != std::string::npos)
    std::sscanf(extents.c_str() + eq + 1, "%d, %d, %d, %d", &left, &right, &top, &bottom);
  return {g.x - left, g.y - top, g.width + left + right, g.height + top + bottom};
}

std::optional<Window> windowTitled(const std::string& title) {
  for (const Window& w : windows())
    if (w.title == title) return w;
  return std::nullopt;
}

std::string activeId() {
  std::string id = XvfbDesktop::run("xdotool getactivewindow 2>/dev/null");
  return id.empty() ? id : std::to_string(std::stoul(id));
}

// True once the window manager has given this window the focus.
bool isActive(const std::string& id) { return activeId() == std::to_string(std::stoul(id, nullptr, 16)); }

// A program's window is shown and has taken the focus, as a newcomer on this
// desktop does: only then is it settled enough to be clicked past or raised
// over, or it could still come to the front afterwards.
bool settledInFront(const std::string& program) {
  return waitUntil([&] {
    std::optional<Window> w = windowOf(program);
    return w && isActive(w->id);
  }, 15000);
}

// The colours of a column of the window's pixels, from y top to y bottom at x.
std::vector<std::string> pixelColumn(const std::string& id, int x, int top, int bottom) {
  std::istringstream text(XvfbDesktop::run("import -window " + id + " -crop 1x" + std::to_string(bottom - top + 1) +
                                           "+" + std::to_string(x) + "+" + std::to_string(top) + " txt:- 2>/dev/null"));
  std::vector<std::string> colours;
  for (std::string line; std::getline(text, line);)
    if (size_t hash = line.find('#'); line[0] != '#' && hash != std::string::npos)
      colours.push_back(line.substr(hash, line.find(' ', hash) - hash));
  return colours;
}

// The shell waits for a click only once the banner has gone and its last
// step has put up the two buttons below the toolbar: at x 10, y 120 of the
// window (y 66 to 129 of the drawing, below any menu bar up to 45 high) a
// button stands out from the background below it.
bool shellReady() {
  return waitUntil([] {
    std::optional<Window> shell = windowTitled(kTitle);
    if (!shell) return false;
    const std::vector<std::string> column = pixelColumn(shell->id, 10, 120, 300);
    return column.size() == 181 && column.front() != column.back();
  }, 30000, std::chrono::milliseconds(100));
}

// How many windows of this process are on the screen (a menu open adds one).
int shownWindowsOf(pid_t pid) {
  std::istringstream ids(XvfbDesktop::run("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
  int count = 0;
  for (std::string id; std::getline(ids, id);) count += !id.empty();
  return count;
}

void screenshot(const std::string& name) {
  if (const char* dir = std::getenv("TAVIX_SCREENSHOTS"))
    XvfbDesktop::run("import -window root '" + std::string(dir) + "/" + name + ".png'");
}

class ShellDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop_.start()) GTEST_SKIP() << desktop_.whyNot();
    // The shell's folder, its links to the kit's programs made absolute.
    const fs::path shellDir = std::getenv("TAVIX_SHELL_DIR");
    for (const fs::directory_entry& e : fs::directory_iterator(shellDir)) {
      const fs::path to = fs::path(scratch_.path()) / e.path().filename();
      if (e.path().filename() == "z!kit.ini") fs::create_symlink(fs::read_symlink(e.path()), to);
      else if (e.is_symlink()) fs::create_symlink(fs::canonical(e.path()), to);
      else fs::copy_file(e.path(), to);
    }
    scratch_.write("tavix.ini", "[Headless]\n");
  }

  std::unique_ptr<tavix_test::RunningProgram> startShell() {
    tavix_test::RunOptions options;
    options.env["QT_QPA_PLATFORM"] = "xcb";
    options.env["TAVIX_INI"] = scratch_.path() + "/tavix.ini";
    options.workingDirectory = scratch_.path();
    return std::make_unique<tavix_test::RunningProgram>(std::vector<std::string>{scratch_.path() + "/brantis"},
                                                        options);
  }

  // A click at x, y of the window (the drawing is below its menu bar).
  void clickShell(int x, int y) {
    std::optional<Window> shell = windowTitled(kTitle);
    ASSERT_TRUE(shell);
    XvfbDesktop::run("xdotool windowactivate --sync " + shell->id + " mousemove --window " + shell->id + " " +
                     std::to_string(x) + " " + std::to_string(y) + " click 1");
  }

  // A click on a tool button, x inside it: y 50 of the window is in the
  // toolbar (y 2 to 65 of the drawing) below any menu bar up to 45 high.
  void clickToolButton(int x) {
    clickShell(x, 50);
  }

  XvfbDesktop desktop_;
  tavix_test::ScratchDir scratch_;
};

TEST_F(ShellDesktop, ItsButtonsStartTavixAndRavelleWhoseWindowsAreFoundAndRaised) {
  auto shell = startShell();
  ASSERT_TRUE(waitUntil([] { return windowTitled(kTitle).has_value(); }, 20000)) << "the shell's window";
  ASSERT_TRUE(shellReady()) << "the shell's toolbar";
  screenshot("shell");

  clickToolButton(258 + 30);  // the icon editor
  ASSERT_TRUE(settledInFront("ravelle")) << "ravelle's window";
  clickToolButton(322 + 30);  // tavix, which asks for a script
  ASSERT_TRUE(settledInFront("tavix")) << "tavix's window";
  screenshot("started");

  for (const char* program : {"ravelle", "tavix"}) {
    std::optional<Window> w = windowOf(program);
    ASSERT_TRUE(w);
    // Asked again while it is not in front: a window that shows up late
    // (tavix's script dialog under a slow build) takes the focus as a
    // newcomer, as it would from a user, who would click again.
    EXPECT_TRUE(waitUntil(
        [&] {
          if (isActive(w->id)) return true;
          XvfbDesktop::run("wmctrl -i -a " + w->id);
          return false;
        },
        10000, std::chrono::milliseconds(250)))
        << program << " raised";
  }
  screenshot("raised");

  // A second shell beeps, brings the first forward and ends.
  auto second = startShell();
  EXPECT_TRUE(second->waitForExit(std::chrono::seconds(20)));
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(shell->running());
  std::optional<Window> first = windowTitled(kTitle);
  ASSERT_TRUE(first);
  EXPECT_TRUE(waitUntil([&] { return isActive(first->id); })) << "the first shell in front";
  int shells = 0;
  for (const Window& w : windows()) shells += w.title == kTitle;
  EXPECT_EQ(shells, 1);

  for (const char* program : {"ravelle", "tavix"})
    if (std::optional<Window> w = windowOf(program)) XvfbDesktop::run("wmctrl -i -c " + w->id);
  shell->stop(std::chrono::seconds(2));
}

TEST_F(ShellDesktop, AScriptGoesToTheEditorWhichStaysInFrontThenTestRunsItAndExitClosesTheEditor) {
  scratch_.write("tavix.ini", "[Programs]\nnotepad.exe=xmessage -file\n");
  scratch_.write("tested.tvx", "UseCaption(\"Tested script\")\nWaitInput(60000)\n");
  auto shell = startShell();
  ASSERT_TRUE(waitUntil([] { return windowTitled(kTitle).has_value(); }, 20000));
  ASSERT_TRUE(shellReady()) << "the shell's toolbar";

  clickToolButton(30);  // Notepad: its file dialog
  const std::string dialog = "Select the Tavix script file to edit with NotePad";
  ASSERT_TRUE(waitUntil([&] { return windowTitled(dialog).has_value(); }, 10000));
  XvfbDesktop::run("xdotool windowactivate --sync " + windowTitled(dialog)->id +
                   " type --delay 20 tested.tvx; xdotool key Return");
  ASSERT_TRUE(waitUntil([] { return windowTitled("xmessage").has_value(); }, 10000)) << "the editor";
  const std::string editor = windowTitled("xmessage")->id;
  // Placed at (130,117) to (X_res - 100, Y_res - 160) of the 1280 x 1024 screen.
  Geometry g;
  EXPECT_TRUE(waitUntil([&] {
    g = frameOf(editor);
    return std::abs(g.x - 130) <= 2 && std::abs(g.y - 117) <= 2 && std::abs(g.width - 1050) <= 2 &&
           std::abs(g.height - 747) <= 2;
  })) << "the editor's frame: " << g.x << "," << g.y << " " << g.width << " x " << g.height;
  screenshot("editor");

  // Back in the shell, a click in its empty part brings the editor forward.
  const auto editorActive = [&] { return isActive(editor); };
  clickShell(700, 400);
  EXPECT_TRUE(waitUntil(editorActive)) << "the editor in front";
  // A program the shell started takes the focus once it shows, which on a
  // busy machine can be after the shell has put the editor in front again;
  // a click brings the editor forward, and the shell listens for keys.
  const auto settleWithTheEditorInFront = [&](const std::string& after) {
    clickShell(700, 400);
    EXPECT_TRUE(waitUntil(editorActive, 15000)) << "the editor in front after " << after;
  };

  clickToolButton(322 + 30);  // Test: the script chosen for editing
  EXPECT_TRUE(waitUntil([] { return windowTitled("Tested script").has_value(); }, 15000)) << "the tested script";
  settleWithTheEditorInFront("the test");
  screenshot("tested");

  // F1 and F2: the command reference and the shell's help, in winhelp.
  for (const auto& [key, title] : {std::pair{"F1", "Tavix Help v2.4"}, std::pair{"F2", "Brantis Visual Shell"}}) {
    XvfbDesktop::run("xdotool windowactivate --sync " + windowTitled(kTitle)->id + " key " + key);
    EXPECT_TRUE(waitUntil([t = title] { return windowTitled(t).has_value(); }, 10000)) << title;
    settleWithTheEditorInFront(title);
  }
  screenshot("help");

  // Exit closes the editor and the help windows, then the shell.
  std::optional<Window> own = windowTitled(kTitle);
  ASSERT_TRUE(own);
  const int shown = shownWindowsOf(shell->pid());
  XvfbDesktop::run("xdotool windowactivate --sync " + own->id + " key alt+f");
  EXPECT_TRUE(waitUntil([&] { return shownWindowsOf(shell->pid()) > shown; }, 10000)) << "the File menu open";
  XvfbDesktop::run("xdotool key x");
  EXPECT_TRUE(shell->waitForExit(std::chrono::seconds(15)));
  EXPECT_EQ(shell->exitCode(), 0);
  for (const char* gone : {"xmessage", "Tavix Help v2.4", "Brantis Visual Shell"})
    EXPECT_TRUE(waitUntil([&] { return !windowTitled(gone).has_value(); })) << gone << " closed";
  if (std::optional<Window> w = windowTitled("Tested script")) XvfbDesktop::run("wmctrl -i -c " + w->id);
}

}  // namespace

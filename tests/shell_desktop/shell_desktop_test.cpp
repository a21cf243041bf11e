// The Brantis shell on a real X desktop: its runtime image starts from its
// folder, its buttons start tavix and ravelle, their windows are found by
// the programs that own them and raised, and a second shell only brings the
// first one forward; a script goes to a real editor that changes its title
// (mousepad), which the shell places, keeps tracked and closes at Exit, Test
// runs that script, the help opens in winhelp; a real image editor with
// several windows (mtPaint) is known by its picture's window. Screenshots go
// to $TAVIX_SCREENSHOTS when it is set.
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

// True once the window's script waits for input with no timed wait
// (the kit marks its window _TAVIX_WAITING = 1 then).
bool waitsForInput(const std::string& id) {
  return XvfbDesktop::run("xprop -id " + id + " _TAVIX_WAITING").find("= 1") != std::string::npos;
}

// The shell is ready for a click once it waits for input: the banner has
// gone, its settings are read, its menu and buttons are up.
bool shellReady() {
  return waitUntil([] {
    std::optional<Window> shell = windowTitled(kTitle);
    return shell && waitsForInput(shell->id);
  }, 30000, std::chrono::milliseconds(100));
}

// The shell has done what the last click asked (started a program, raised
// its editors) and waits for the next one.
bool shellWaits() {
  std::optional<Window> shell = windowTitled(kTitle);
  return shell && waitsForInput(shell->id);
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
    // The shell's folder, its links to the kit's programs made absolute,
    // laid out as installed: the program itself lies in another folder
    // (lib/tavix), where none of the kit's other programs are.
    const fs::path shellDir = std::getenv("TAVIX_SHELL_DIR");
    fs::create_directory(scratch_.path("lib"));
    for (const fs::directory_entry& e : fs::directory_iterator(shellDir)) {
      const fs::path to = fs::path(scratch_.path()) / e.path().filename();
      if (e.path().filename() == "z!kit.ini") fs::create_symlink(fs::read_symlink(e.path()), to);
      else if (e.is_symlink()) fs::create_symlink(fs::canonical(e.path()), to);
      else if (e.path().filename() == "brantis") {
        fs::copy_file(e.path(), scratch_.path("lib/brantis"));
        fs::create_symlink(scratch_.path("lib/brantis"), to);
      } else fs::copy_file(e.path(), to);
    }
    scratch_.write("tavix.ini", "[Headless]\n");
  }

  std::unique_ptr<tavix_test::RunningProgram> startShell() {
    tavix_test::RunOptions options;
    options.env["QT_QPA_PLATFORM"] = "xcb";
    options.env["TAVIX_INI"] = scratch_.path() + "/tavix.ini";
    // The editors it starts keep their own state here, each its own instance.
    options.env["HOME"] = scratch_.path();
    options.unset = {"DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME"};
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

  // Each shown, in front or not: on a loaded machine a window that comes
  // after RUN's wait is a newcomer the window manager may leave behind;
  // the loop below raises it as a user would.
  clickToolButton(258 + 30);  // the icon editor
  ASSERT_TRUE(waitUntil([] { return windowOf("ravelle").has_value(); }, 30000)) << "ravelle's window";
  clickToolButton(322 + 30);  // tavix, which asks for a script
  ASSERT_TRUE(waitUntil([] { return windowOf("tavix").has_value(); }, 30000)) << "tavix's window";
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

// The shell's File menu, opened with Alt+F in its own window, then an item's
// letter.
void chooseFromFileMenu(pid_t shell, const std::string& letter) {
  std::optional<Window> own = windowTitled(kTitle);
  ASSERT_TRUE(own);
  const int shown = shownWindowsOf(shell);
  XvfbDesktop::run("xdotool windowactivate --sync " + own->id + " key alt+f");
  ASSERT_TRUE(waitUntil([&] { return shownWindowsOf(shell) > shown; }, 10000)) << "the File menu open";
  XvfbDesktop::run("xdotool key " + letter);
}

// A chosen file in the shell's file dialog, typed as a user would.
void chooseInDialog(const std::string& dialog, const std::string& name) {
  ASSERT_TRUE(waitUntil([&] { return windowTitled(dialog).has_value(); }, 10000)) << dialog;
  XvfbDesktop::run("xdotool windowactivate --sync " + windowTitled(dialog)->id + " type --delay 20 '" + name +
                   "'; xdotool key Return");
}

// mousepad puts "*" before its title once the text is changed: the shell
// still knows the editor it started, keeps it under what the user started
// last (the tested script, the help), leaves the focus in the shell when the
// user clicks it, and at Exit asks the editor to close, which asks to save.
TEST_F(ShellDesktop, AnEditorThatRetitlesItselfStaysTrackedUnderWhatTheUserStartedLastAndExitClosesIt) {
  scratch_.write("tavix.ini", "[Programs]\nnotepad.exe=mousepad\n");
  scratch_.write("tested.tvx", "UseCaption(\"Tested script\")\nWaitInput(60000)\n");
  auto shell = startShell();
  ASSERT_TRUE(waitUntil([] { return windowTitled(kTitle).has_value(); }, 20000));
  ASSERT_TRUE(shellReady()) << "the shell's toolbar";

  clickToolButton(30);  // Notepad: its file dialog
  chooseInDialog("Select the Tavix script file to edit with NotePad", "tested.tvx");
  const std::string title = scratch_.path("tested.tvx") + " - Mousepad";
  ASSERT_TRUE(waitUntil([&] { return windowTitled(title).has_value(); }, 15000)) << "the editor";
  const std::string editor = windowTitled(title)->id;
  // Placed at (130,117) to (X_res - 100, Y_res - 160) of the 1280 x 1024 screen.
  Geometry g;
  EXPECT_TRUE(waitUntil([&] {
    g = frameOf(editor);
    return std::abs(g.x - 130) <= 2 && std::abs(g.y - 117) <= 2 && std::abs(g.width - 1050) <= 2 &&
           std::abs(g.height - 747) <= 2;
  })) << "the editor's frame: " << g.x << "," << g.y << " " << g.width << " x " << g.height;
  // Placed, so the shell has its title; it waits in the editor's favour
  // until the user comes back (a timed wait for the focus).
  ASSERT_TRUE(waitUntil([&] { return isActive(editor); }, 15000)) << "the editor in front";
  XvfbDesktop::run("xdotool windowactivate --sync " + editor + " type x");
  ASSERT_TRUE(waitUntil([&] { return windowTitled("*" + title).has_value(); })) << "the editor's new title";
  screenshot("editor");

  // Back in the shell: a click keeps the focus there, for F1 and F2.
  const std::string own = windowTitled(kTitle)->id;
  clickShell(700, 400);
  EXPECT_TRUE(waitUntil([&] { return isActive(own) && shellWaits(); })) << "the shell keeps the focus";

  // Test: the script chosen for editing comes to the front and keeps the
  // focus, the editor raised under it.
  clickToolButton(322 + 30);
  ASSERT_TRUE(waitUntil([] { return windowTitled("Tested script").has_value(); }, 15000)) << "the tested script";
  const std::string tested = windowTitled("Tested script")->id;
  EXPECT_TRUE(waitUntil([&] { return isActive(tested) && shellWaits(); }, 15000)) << "the tested script in front";
  screenshot("tested");

  // F1 from the shell: the command reference comes to the front the same way.
  XvfbDesktop::run("xdotool windowactivate --sync " + own + " key F1");
  ASSERT_TRUE(waitUntil([] { return windowTitled("Tavix Help v2.4").has_value(); }, 10000));
  EXPECT_TRUE(waitUntil([] { return isActive(windowTitled("Tavix Help v2.4")->id) && shellWaits(); }, 15000))
      << "the help in front";
  screenshot("help");

  // Exit asks the editor, whatever its title now, to close: mousepad asks
  // whether to save the change, and Return saves it.
  chooseFromFileMenu(shell->pid(), "x");
  EXPECT_TRUE(shell->waitForExit(std::chrono::seconds(15)));
  EXPECT_EQ(shell->exitCode(), 0);
  ASSERT_TRUE(waitUntil([] { return windowTitled("Save Changes").has_value(); }, 10000)) << "the editor asked to close";
  XvfbDesktop::run("xdotool windowactivate --sync " + windowTitled("Save Changes")->id + " key Return");
  EXPECT_TRUE(waitUntil([&] { return !windowTitled("*" + title) && !windowTitled(title); }, 10000)) << "closed";
  EXPECT_EQ(tavix_test::readBytes(scratch_.path("tested.tvx")).value_or("").substr(0, 1), "x") << "saved";
  EXPECT_TRUE(waitUntil([] { return !windowTitled("Tavix Help v2.4").has_value(); })) << "the help closed";
  XvfbDesktop::run("wmctrl -i -c " + tested);
}

// Test reads the chosen script with the check first: a script with an error
// runs only when the user says so in the box that shows what was found.
TEST_F(ShellDesktop, TestChecksTheScriptFirstAndRunsOneWithAnErrorOnlyWhenAsked) {
  scratch_.write("tavix.ini", "[Programs]\nwrite.exe=/bin/true\n");
  scratch_.write("broken.tvx", "UseCaption(\"Broken script\")\nWaitInput(60000)\nFrobnicate\n");
  auto shell = startShell();
  ASSERT_TRUE(waitUntil([] { return windowTitled(kTitle).has_value(); }, 20000));
  ASSERT_TRUE(shellReady()) << "the shell's toolbar";
  struct Answer {
    const char* keys;
    bool runs;
  } answers[] = {{"Return", false}, {"alt+y", true}};  // No is the default
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.keys);
    clickToolButton(66 + 30);  // Write: the script is the one Test runs next
    chooseInDialog("Select the Tavix script file to edit with Write", "broken.tvx");
    ASSERT_TRUE(waitUntil([] { return !windowTitled("Select the Tavix script file to edit with Write") && shellWaits(); },
                          15000));
    clickToolButton(322 + 30);
    ASSERT_TRUE(waitUntil([] { return windowTitled("Test Tavix Script").has_value(); }, 15000)) << "the check's box";
    screenshot(std::string("checked-") + (a.runs ? "yes" : "no"));
    XvfbDesktop::run("xdotool windowactivate --sync " + windowTitled("Test Tavix Script")->id + " key " + a.keys);
    if (a.runs) {
      ASSERT_TRUE(waitUntil([] { return windowTitled("Broken script").has_value(); }, 15000)) << "the script runs";
      XvfbDesktop::run("wmctrl -i -c " + windowTitled("Broken script")->id);
    } else {
      // Once the shell waits again it has started whatever it was going to.
      ASSERT_TRUE(waitUntil([] { return !windowTitled("Test Tavix Script") && shellWaits(); }, 15000));
      EXPECT_FALSE(windowOf("tavix")) << "a script with an error ran though the user said No";
    }
  }
  shell->stop(std::chrono::seconds(2));
}

// mtPaint opens its picture's window and a "Settings Toolbar", which takes
// the focus: the shell remembers the picture's window, which Exit closes.
TEST_F(ShellDesktop, PaintbrushRemembersThePicturesWindowOfAnEditorWithSeveralAndExitClosesIt) {
  scratch_.write("tavix.ini", "[Programs]\npbrush.exe=mtpaint\n");
  XvfbDesktop::run("convert -size 40x30 xc:red BMP3:" + scratch_.path("pic.bmp"));
  auto shell = startShell();
  ASSERT_TRUE(waitUntil([] { return windowTitled(kTitle).has_value(); }, 20000));
  ASSERT_TRUE(shellReady()) << "the shell's toolbar";

  clickToolButton(130 + 30);  // Paintbrush: its file dialog
  chooseInDialog("Select the image file to edit with PaintBrush", "pic.bmp");
  const auto picture = [] {
    for (const Window& w : windows())
      if (w.program == "mtpaint" && w.title.find("pic.bmp") != std::string::npos) return std::optional<Window>(w);
    return std::optional<Window>();
  };
  ASSERT_TRUE(waitUntil([&] { return picture().has_value(); }, 15000)) << "mtPaint's picture";
  EXPECT_TRUE(waitUntil([&] { return isActive(picture()->id) && shellWaits(); }, 15000))
      << "the picture's window in front";
  screenshot("paint");

  chooseFromFileMenu(shell->pid(), "x");
  EXPECT_TRUE(shell->waitForExit(std::chrono::seconds(15)));
  std::string left;
  EXPECT_TRUE(waitUntil([&] {
    left.clear();
    for (const Window& w : windows())
      if (w.program == "mtpaint") left += " \"" + w.title + "\"";
    return left.empty();
  }, 10000)) << "mtPaint closed with its picture's window; left:" << left;
}

}  // namespace

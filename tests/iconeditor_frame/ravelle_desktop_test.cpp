// ravelle as a user starts it, under Xvfb with openbox: the first window for
// each kind of file, the launch error, menus by Alt+letter and the F1 key.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor_preview/zip_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace {

using namespace std::chrono_literals;
using tavix_test::XvfbDesktop;

// The titles of the managed windows, as wmctrl lists them.
std::vector<std::string> windowTitles() {
  // With no window manager or no windows the output is empty, and so is the list; callers poll
  // until the titles they want appear.
  std::istringstream lines(XvfbDesktop::run("wmctrl -l 2>/dev/null"));
  std::vector<std::string> titles;
  for (std::string line; std::getline(lines, line);) {
    // id, desktop, host, then the title
    std::istringstream words(line);
    std::string id, desk, host, title;
    words >> id >> desk >> host;
    // std::ws drops the padding before the title, and getline keeps the spaces inside it, so
    // "Ravelle - [Scratch]" arrives whole.
    std::getline(words >> std::ws, title);
    titles.push_back(title);
  }
  return titles;
}

// Counts exact matches, because several windows can share a title: two new Preview windows are
// both "Ravelle - [Scratch]".
int countTitled(const std::string& title) {
  int n = 0;
  for (const std::string& t : windowTitles()) n += t == title;
  return n;
}

bool endsWith(const std::string& s, const std::string& tail) {
  // The size is compared first because the subtraction is unsigned: a 3-character string and a
  // 10-character tail would wrap round to a huge position.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Each test gets its own X display and scratch folder. start() launches the program,
// waitForTitle() polls until its windows reach the expected state, and key() activates a window
// and types into it. The program runs as a separate process, so wait for the effect of one step
// before taking the next.
class RavelleOnDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine that cannot provide the
    // desktop reports a skip and not a failure.
    if (!desktop.start(true, screen)) GTEST_SKIP() << desktop.whyNot();
  }
  // ravelle with the argument, on the test's display and settings; its
  // standard error goes to the file `errors` names.
  void start(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    tavix_test::RunOptions options;
    // The help viewer named here does not exist, so F1 leads to the message box unless a test
    // supplies a viewer of its own.
    options.env = {{"QT_QPA_PLATFORM", "xcb"},
                   {"XDG_CONFIG_HOME", dir / "config"},
                   {"TEMP", dir.dir("temp")},
                   {"RAVELLE_HELP_VIEWER", dir / "no-viewer"}};
    // Applied after the defaults, so a test's value replaces the one above.
    for (const auto& [name, value] : env) options.env[name] = value;
    std::vector<std::string> argv{tavix_test::builtProgram("ravelle")};
    argv.insert(argv.end(), args.begin(), args.end());
    // Opened once and kept for later starts in the same test; with O_APPEND a second run adds to
    // the first one's messages. O_CLOEXEC keeps this descriptor itself from passing through an
    // exec.
    if (errorsFd < 0) errorsFd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    program.emplace(argv, options, tavix_test::Streams{1, errorsFd});
  }
  ~RavelleOnDesktop() override {
    // The program goes first, while its display and its error file are still there.
    program.reset();
    if (errorsFd >= 0) ::close(errorsFd);
  }
  // The title of the window that has the keyboard.
  static std::string activeTitle() {
    // The output ends in a newline, which is trimmed so that titles compare equal; with no active
    // window the result is empty.
    std::string title = XvfbDesktop::run("xdotool getactivewindow getwindowname 2>/dev/null");
    while (!title.empty() && title.back() == '\n') title.pop_back();
    return title;
  }
  bool waitForTitle(const std::string& title, int count = 1) {
    // The count must match exactly. A count of 0 waits for a window to go, but is met at once if
    // the window has not appeared yet, so wait for it to show first.
    return tavix_test::waitUntil([&] { return countTitled(title) == count; }, 15000);
  }
  // Activates the window of that title, then types the keys.
  void key(const std::string& title, const std::string& keys) {
    // xdotool reads the name as a regular expression, so special characters are escaped:
    // "[Scratch]" becomes "\[Scratch\]", where unescaped brackets would match a single letter. The
    // pattern stands in single quotes for the shell, so a title must not contain one.
    std::string pattern;
    for (char c : title) {
      if (std::string_view("[]().*+?^$|\\{}").find(c) != std::string_view::npos) pattern += '\\';
      pattern += c;
    }
    int status = -1;
    // The anchors keep the box titled "Ravelle" apart from "Ravelle - [Scratch]". With --sync the
    // command returns only once the window is active, so the keys typed next reach it.
    XvfbDesktop::run("xdotool search --onlyvisible --name '^" + pattern + "$' windowactivate --sync >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << "no window " << title;
    screenshot();
    // Strokes are separated by spaces: "alt+w n" is Alt+W and then N. The delay leaves the menu
    // time to open in between.
    XvfbDesktop::run("xdotool key --delay 150 " + keys);
  }
  // With TAVIX_SCREENSHOTS set, the screen before each step, for a person to look at.
  void screenshot() {
    const char* folder = std::getenv("TAVIX_SCREENSHOTS");
    if (!folder) return;
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The pause lets the window finish painting. The number starts at 1 for each test, since every
    // test has a fresh fixture.
    XvfbDesktop::run("sleep 0.3; import -window root '" + std::string(folder) + "/ravelle-" + test + "-" +
                     std::to_string(++shots_) + ".png'");
  }
  int shots_ = 0;

  std::string screen = "1280x1024x24";
  XvfbDesktop desktop;
  tavix_test::ScratchDir dir;
  std::string errors = dir / "errors.txt";
  int errorsFd = -1;
  std::optional<tavix_test::RunningProgram> program;
};

TEST_F(RavelleOnDesktop, NoFileShowsOneScratchWindowAndItsMenusWork) {
  start({});
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]")) << ::testing::PrintToString(windowTitles());
  // Alt+W opens "&Window", N chooses "&New Preview".
  key("Ravelle - [Scratch]", "alt+w n");
  EXPECT_TRUE(waitForTitle("Ravelle - [Scratch]", 2)) << ::testing::PrintToString(windowTitles());
  // F1 asks for help; without a viewer a box says so.
  key("Ravelle - [Scratch]", "F1");
  EXPECT_TRUE(waitForTitle("Help")) << ::testing::PrintToString(windowTitles());
  key("Help", "Return");
  EXPECT_TRUE(waitForTitle("Help", 0));
  // Alt+H reaches the "&Help" menu at the right end of the bar.
  key("Ravelle - [Scratch]", "alt+h a");
  EXPECT_TRUE(waitForTitle("About Ravelle")) << ::testing::PrintToString(windowTitles());
  key("About Ravelle", "Return");
  EXPECT_TRUE(waitForTitle("About Ravelle", 0));
  // Alt+F, X: Exit ends the program.
  key("Ravelle - [Scratch]", "alt+f x");
  EXPECT_TRUE(program->waitForExit(10s));
  EXPECT_EQ(program->exitCode(), 0);
  EXPECT_FALSE(tavix_test::fileExists(dir / "config/ravelle/RAVELLE.INI"))
      << "windows nobody moved leave the settings alone: " << dir.read("config/ravelle/RAVELLE.INI");
}

TEST_F(RavelleOnDesktop, AMovedWindowIsWhereItWasNextTime) {
  start({});
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]"));
  // The -e value is gravity, x, y, width and height: position 200,150 and size 500 x 300.
  XvfbDesktop::run("wmctrl -r 'Ravelle - [Scratch]' -e 0,200,150,500,300");
  // wmctrl only asks for the move. Exiting before it has taken effect could store the old
  // geometry.
  ASSERT_TRUE(tavix_test::waitUntil([] {
    return XvfbDesktop::run("xdotool search --name '^Ravelle - \\[Scratch\\]$' getwindowgeometry").find("500x300") !=
           std::string::npos;
  }, 5000)) << XvfbDesktop::run("xdotool search --name '^Ravelle - \\[Scratch\\]$' getwindowgeometry");
  key("Ravelle - [Scratch]", "alt+f x");
  ASSERT_TRUE(program->waitForExit(10s));
  std::string ini = dir.read("config/ravelle/RAVELLE.INI");
  // These are the numbers asked for above, so neither the position nor the size is off by the
  // thickness of the frame.
  EXPECT_NE(ini.find("XP0=200\nYP0=150\n"), std::string::npos) << "where the frame is: " << ini;
  EXPECT_NE(ini.find("WP0=500"), std::string::npos) << ini;
  EXPECT_NE(ini.find("HP0=300"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("BG0"), std::string::npos) << "the colour did not change: " << ini;

  // Started again, the window comes back there and nothing more is written.
  start({});
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]"));
  key("Ravelle - [Scratch]", "alt+f x");
  ASSERT_TRUE(program->waitForExit(10s));
  // An exact comparison: a window that shifted by its frame's thickness at each start would write
  // other numbers here.
  EXPECT_EQ(dir.read("config/ravelle/RAVELLE.INI"), ini);
}

TEST_F(RavelleOnDesktop, AnIcoFileOpensTheEditWindow) {
  using namespace icon::fixtures;
  Bytes ico = icoFile({icoImage(sampleIcon(2), icon::DefaultColorTable)});
  std::string path = dir.write("smile.ico", std::string(ico.begin(), ico.end()));
  start({path});
  // The folder part of the title depends on the scratch folder, so only the beginning and the end
  // are compared.
  ASSERT_TRUE(tavix_test::waitUntil(
      [&] {
        for (const std::string& t : windowTitles())
          if (t.starts_with("Ravelle - ") && endsWith(t, "/smile.ico")) return true;
        return false;
      },
      15000))
      << ::testing::PrintToString(windowTitles());
  EXPECT_EQ(windowTitles().size(), 1u) << "only the Edit window";
}

TEST_F(RavelleOnDesktop, CascadeFromTheEditWindowGivesTheKeyboardToTheLastPreviewWindow) {
  using namespace icon::fixtures;
  Bytes ico = icoFile({icoImage(sampleIcon(2), icon::DefaultColorTable)});
  start({dir.write("pen.ico", std::string(ico.begin(), ico.end()))});
  // Takes the full title once it appears, because key() matches whole titles and the folder in it
  // is not known beforehand.
  std::string edit;
  ASSERT_TRUE(tavix_test::waitUntil(
      [&] {
        for (const std::string& t : windowTitles())
          if (endsWith(t, "/pen.ico")) edit = t;
        return !edit.empty();
      },
      15000))
      << ::testing::PrintToString(windowTitles());
  key(edit, "alt+w n");
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]")) << ::testing::PrintToString(windowTitles());
  // key() activates the Edit window first, so the keyboard starts there, and the check below can
  // pass only if the cascade hands it on.
  key(edit, "alt+w c");
  EXPECT_TRUE(tavix_test::waitUntil([] { return activeTitle() == "Ravelle - [Scratch]"; }, 5000)) << activeTitle();
  key("Ravelle - [Scratch]", "alt+f x");
  EXPECT_TRUE(program->waitForExit(10s));
}

TEST_F(RavelleOnDesktop, TheHelpViewerOutlivesTheEditorQuietly) {
  std::string pidFile = dir / "viewer.pid";
  // "$$" is the shell's own process id, and exec keeps that id for sleep, so the recorded number
  // is the viewer that goes on running. The 30 seconds limit how long it lingers if the test stops
  // early.
  std::string viewer = dir.write("viewer", "#!/bin/sh\necho $$ > " + pidFile + "\nexec sleep 30\n", 0755);
  start({}, {{"RAVELLE_HELP_VIEWER", viewer}});
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]")) << ::testing::PrintToString(windowTitles());
  key("Ravelle - [Scratch]", "F1");
  // The shell creates the file before echo fills it, so the wait is for content and not for
  // existence; std::stoi would throw on an empty string.
  ASSERT_TRUE(tavix_test::waitUntil([&] { return !dir.read("viewer.pid").empty(); }, 10000));
  const pid_t pid = std::stoi(dir.read("viewer.pid"));
  key("Ravelle - [Scratch]", "alt+f x");
  ASSERT_TRUE(program->waitForExit(10s));
  EXPECT_EQ(program->exitCode(), 0);
  // Signal 0 delivers nothing and only reports whether the process can be signalled.
  EXPECT_EQ(::kill(pid, 0), 0) << "the viewer goes on";
  ::kill(pid, SIGTERM);
  // Qt prints a warning naming QProcess when such an object is destroyed while its process still
  // runs.
  EXPECT_EQ(tavix_test::readFile(errors).find("QProcess"), std::string::npos) << tavix_test::readFile(errors);
}

TEST_F(RavelleOnDesktop, AZipThatCannotBeWrittenBackLetsItsWindowCloseWithoutTheChanges) {
  using namespace icon::fixtures;
  auto ico = [](int seed) {
    Bytes b = icoFile({icoImage(sampleIcon(seed), icon::DefaultColorTable)});
    return std::string(b.begin(), b.end());
  };
  std::string archive = dir.write("z/set.zip", zipArchive({{"a.ico", ico(1)}, {"b.ico", ico(2)}}));
  const std::string before = dir.read("z/set.zip");
  // The archiver fails; unzip is the real one.
  dir.write("bin/zip", "#!/bin/sh\nexit 12\n", 0755);
  // The scratch bin folder comes first in PATH, so its failing zip is found ahead of the system's,
  // while unzip is still found further on.
  start({archive}, {{"PATH", dir / "bin" + ":/usr/bin:/bin"}});
  const std::string title = "Ravelle - .../set.zip";
  ASSERT_TRUE(waitForTitle(title)) << ::testing::PrintToString(windowTitles());
  // While unzip runs the window only beeps: Delete until it asks.
  ASSERT_TRUE(tavix_test::waitUntil(
      [&] {
        // Each round presses Delete and then gives the question 1500 to show, so there are about
        // ten tries at most. The outer wait ends as soon as one question is up.
        key(title, "Delete");
        return tavix_test::waitUntil([] { return countTitled("Delete") == 1; }, 1500);
      },
      15000))
      << ::testing::PrintToString(windowTitles());
  key("Delete", "Return");
  ASSERT_TRUE(waitForTitle("Delete", 0));

  // Exit tries to write the archive back, says it failed, and asks.
  for (const char* answer : {"alt+n", "alt+y"}) {
    key(title, "alt+f x");
    ASSERT_TRUE(waitForTitle("ZIP")) << "the archiver's failure: " << ::testing::PrintToString(windowTitles());
    key("ZIP", "Return");
    ASSERT_TRUE(waitForTitle("Ravelle")) << "the question: " << ::testing::PrintToString(windowTitles());
    key("Ravelle", answer);
    ASSERT_TRUE(waitForTitle("Ravelle", 0));
    if (std::string(answer) == "alt+n") {
      EXPECT_EQ(countTitled(title), 1) << "No keeps the window";
      EXPECT_TRUE(program->running());
    }
  }
  ASSERT_TRUE(program->waitForExit(10s)) << "Yes lets it go";
  EXPECT_EQ(program->exitCode(), 0);
  EXPECT_EQ(dir.read("z/set.zip"), before) << "the archive is as it was";
}

TEST_F(RavelleOnDesktop, AZipOfIconsOfOtherDepthsSaysWhatItSkipped) {
  using namespace icon::fixtures;
  auto bytes = [](const Bytes& b) { return std::string(b.begin(), b.end()); };
  // A 32 by 32 image at 4 bytes a pixel: 32 * 32 * 4 + 40 makes 4136 bytes, all zero.
  IcoImage deep{32, 32, 0, 0, 1, 32, Bytes(32 * 32 * 4 + 40, 0)};
  std::string archive =
      dir.write("z/mixed.zip", zipArchive({{"good.ico", bytes(icoFile({icoImage(sampleIcon(1), icon::DefaultColorTable)}))},
                                           {"true1.ico", bytes(icoFile({deep}))},
                                           {"true2.ico", bytes(icoFile({deep}))}}));
  start({archive});
  // The box once the archive is read; the window shows what it could take.
  ASSERT_TRUE(waitForTitle("Preview")) << ::testing::PrintToString(windowTitles());
  EXPECT_EQ(countTitled("Ravelle - .../mixed.zip"), 1);
  screenshot();
  key("Preview", "Return");
  EXPECT_TRUE(waitForTitle("Preview", 0));
  key("Ravelle - .../mixed.zip", "alt+f x");
  EXPECT_TRUE(program->waitForExit(10s));
  EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(RavelleOnDesktop, ATextFileIsALaunchError) {
  start({dir.write("notes.txt", "hello")});
  ASSERT_TRUE(waitForTitle("Ravelle Launch Error")) << ::testing::PrintToString(windowTitles());
  key("Ravelle Launch Error", "Return");
  // No window follows the box: closing it ends the program, with 1 where a normal exit gives 0.
  EXPECT_TRUE(program->waitForExit(10s));
  EXPECT_EQ(program->exitCode(), 1);
}

// An 800 x 600 screen, smaller than the one the windows' places were kept on.
class RavelleOnSmallScreen : public RavelleOnDesktop {
 protected:
  // Set in the constructor because SetUp, which runs after it, starts the desktop with this size.
  RavelleOnSmallScreen() { screen = "800x600x24"; }
};

TEST_F(RavelleOnSmallScreen, WindowsKeptOffTheScreenOpenInsideTheWorkArea) {
  // The first window would reach from 700 to 1200 across and from 520 to 820 down, past both
  // limits of 800 x 600. The second position, -80 and 900, lies beyond the left and bottom edges.
  dir.write("config/ravelle/RAVELLE.INI", "[RAVELLE]\nXP0=700\nYP0=520\nWP0=500\nHP0=300\nX=-80\nY=900\n");
  start({});
  ASSERT_TRUE(waitForTitle("Ravelle - [Scratch]")) << ::testing::PrintToString(windowTitles());
  key("Ravelle - [Scratch]", "alt+w e");
  ASSERT_TRUE(waitForTitle("Ravelle - [Untitled]")) << ::testing::PrintToString(windowTitles());
  for (const char* title : {"Ravelle - [Scratch]", "Ravelle - [Untitled]"}) {
    // Declared outside the wait so that the failure message can print the last frame seen, or say
    // that there was none.
    std::optional<XvfbDesktop::Frame> frame;
    // Moved in once the window manager has told the frame.
    EXPECT_TRUE(tavix_test::waitUntil(
        [&] {
          frame = XvfbDesktop::frameOf(title);
          return frame && frame->left >= 0 && frame->top >= 0 && frame->right <= 800 && frame->bottom <= 600;
        },
        10000))
        << title << ": " << (frame ? std::to_string(frame->left) + "," + std::to_string(frame->top) + " to " +
                                         std::to_string(frame->right) + "," + std::to_string(frame->bottom)
                                   : std::string("no frame"));
  }
  key("Ravelle - [Scratch]", "alt+f x");
  EXPECT_TRUE(program->waitForExit(10s));
}

// Uses no desktop fixture, so it also runs where the desktop tests are skipped.
TEST(RavelleWithoutDisplay, CommandLineUseAndHelpNeedNone) {
  tavix_test::ScratchDir dir;
  using namespace icon::fixtures;
  Bytes ico = icoFile({icoImage(sampleIcon(2), icon::DefaultColorTable)});
  std::string path = dir.write("smile.ico", std::string(ico.begin(), ico.end()));
  tavix_test::RunOptions bare;
  // All three are removed, since a value inherited from the test's own environment could still
  // lead Qt to a display or platform.
  bare.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  auto listed = tavix_test::runBuilt("ravelle", {"--list", path}, bare);
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out, "0\tsmile.ico\t0\n");
  auto help = tavix_test::runBuilt("ravelle", {"--help"}, bare);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--extract"), std::string::npos);
  // Without arguments the program wants windows, so here the lack of a display is an error and the
  // message has to say so.
  auto windows = tavix_test::runBuilt("ravelle", {}, bare);
  EXPECT_EQ(windows.exitCode, 1);
  EXPECT_NE(windows.err.find("no display"), std::string::npos) << windows.err;
}

}  // namespace

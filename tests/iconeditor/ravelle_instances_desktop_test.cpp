// ravelle as real processes under Xvfb with openbox, driven by keys: two at
// once, and another user's links in the temporary folder (each instance keeps
// its scratch library and unpacked archives in a private folder of its own,
// removed when it ends); an icon from a Preview window saved back into it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavix_test::XvfbDesktop;

// Drives built ravelle processes with real key presses on a virtual X display, then judges them by
// window titles, files on disk and exit codes. Tests write archives or libraries into a scratch
// directory, start processes that share one TEMP and one configuration folder, and find their
// windows through wmctrl. Keys go to a window id, so a window has to be found before anything is
// typed into it. Since the programs run on their own, effects are polled for with a time limit
// rather than read straight after the key.
std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // Inside single quotes the shell treats only the quote itself specially, so each one closes the
  // string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'. Scratch names contain
  // such quotes, so paths built from them depend on this.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The id of the managed window whose title ends in `tail`, or "".
std::string windowEndingIn(const std::string& tail) {
  std::istringstream lines(XvfbDesktop::run("wmctrl -l 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    // The length test comes first because the subtraction is unsigned: a line shorter than the
    // tail would wrap to a huge offset and make compare throw.
    if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return line.substr(0, line.find(' '));
  }
  return "";
}

// True when a window has exactly this title (a box's caption).
bool windowTitled(const std::string& title) {
  std::istringstream lines(XvfbDesktop::run("wmctrl -l 2>/dev/null"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string id, desk, host, rest;
    // A wmctrl line is id, desktop, host and title. The first three are read as words and the
    // padding is skipped, so a title with spaces stays whole; "Save As" would otherwise be cut to
    // "Save".
    words >> id >> desk >> host;
    std::getline(words >> std::ws, rest);
    if (rest == title) return true;
  }
  return false;
}

// Gives each test its own display, scratch directory and TEMP folder. Processes are locals of the
// test body, so their handles are destroyed before the directory and the display, which are
// fixture members.
class RavelleProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so the tests may take a
    // running display for granted.
    if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
    temp = dir.dir("temp");
  }
  tavix_test::RunOptions options() const {
    tavix_test::RunOptions o;
    // Every process a test starts gets these same values, which is what makes two instances meet
    // in one temporary folder.
    o.env = {{"QT_QPA_PLATFORM", "xcb"},
             {"XDG_CONFIG_HOME", dir / "config"},
             {"TEMP", temp},
             {"RAVELLE_HELP_VIEWER", dir / "no-viewer"}};
    return o;
  }
  std::unique_ptr<tavix_test::RunningProgram> start(const std::vector<std::string>& args) {
    std::vector<std::string> argv{tavix_test::builtProgram("ravelle")};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<tavix_test::RunningProgram>(argv, options());
  }
  std::string waitForWindow(const std::string& titleTail) {
    std::string id;
    // The predicate stores the id as it polls, so the last lookup is what gets returned. After 15
    // seconds without a match that is "", which callers check before sending keys.
    tavix_test::waitUntil([&] { return !(id = windowEndingIn(titleTail)).empty(); }, 15000);
    return id;
  }
  void keys(const std::string& window, const std::string& keys) {
    // The --sync option waits for the window to become active, because xdotool key without a
    // window types into whichever has the focus. The key list is left unquoted on purpose: "alt+f
    // x" must reach xdotool as two separate strokes, the menu and then its item.
    XvfbDesktop::run("xdotool windowactivate --sync " + window + " >/dev/null 2>&1; xdotool key --delay 150 " + keys);
  }
  // The instances' private folders in the shared temporary folder.
  std::vector<std::string> privateFolders() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(temp)) {
      // rfind with start position 0 can match only at the beginning, so this is a prefix test;
      // other entries in the folder are not counted.
      if (e.path().filename().string().rfind("ravelle-", 0) == 0) out.push_back(e.path().string());
    }
    return out;
  }
  std::set<std::string> members(const std::string& archive) {
    // The -Z1 option prints bare member names, one a line. Collecting them in a set makes
    // comparisons independent of their order in the archive.
    std::istringstream lines(tavix_test::shellOutput("unzip -Z1 " + shellQuoted(archive)));
    std::set<std::string> out;
    for (std::string line; std::getline(lines, line);) out.insert(line);
    return out;
  }
  std::string zipOf(const std::string& name, const std::vector<std::string>& icons) {
    std::string folder = dir.dir("make-" + name);
    for (size_t i = 0; i < icons.size(); ++i) {
      using namespace icon::fixtures;
      // The icon's position chooses the sample, counting from 1: in {"a1.ico", "a2.ico"} the
      // second is made from sampleIcon(2).
      Bytes ico = icoFile({icoImage(sampleIcon(static_cast<int>(i) + 1), icon::DefaultColorTable)});
      dir.write("make-" + name + "/" + icons[i], std::string(ico.begin(), ico.end()));
    }
    std::string archive = dir / name;
    int status = -1;
    // Changing into the folder first makes zip store "a1.ico" rather than a path. The pattern
    // picks up only names ending in .ico, so callers must use that ending.
    tavix_test::shellOutput("cd " + shellQuoted(folder) + " && zip -q " + shellQuoted(archive) + " *.ico", &status);
    EXPECT_EQ(status, 0);
    return archive;
  }

  XvfbDesktop desktop;
  tavix_test::ScratchDir dir;
  std::string temp;
};

TEST_F(RavelleProcesses, EachKeepsItsOwnArchiveFolderAndClosingOneLeavesTheOthers) {
  const std::string a = zipOf("a.zip", {"a1.ico", "a2.ico"});
  const std::string b = zipOf("b.zip", {"b1.ico"});
  auto first = start({a});
  const std::string aWindow = waitForWindow("a.zip");
  ASSERT_FALSE(aWindow.empty()) << XvfbDesktop::run("wmctrl -l");
  auto second = start({b});
  const std::string bWindow = waitForWindow("b.zip");
  ASSERT_FALSE(bWindow.empty()) << XvfbDesktop::run("wmctrl -l");
  // Waits for exactly two folders, so an instance that shared the other's folder would fail here
  // by timing out.
  ASSERT_TRUE(tavix_test::waitUntil([&] { return privateFolders().size() == 2; }, 5000));
  for (const std::string& folder : privateFolders()) {
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    // The mask keeps the set-id and sticky bits as well as the permissions, so 0700 must match
    // exactly. lstat looks at the entry itself, not at what a link there might point to.
    EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
  }

  // The first deletes its selected icon (a1.ico) and exits: its archive is
  // written back from its own icons, whatever the second unpacked.
  // While the archive is still being unpacked a key only beeps: press
  // again until the question comes.
  std::string question;
  // At most ten presses, with up to a second after each for the question to appear. The loop stops
  // as soon as an id is found, so no further Delete is sent into the open box.
  for (int i = 0; i < 10 && question.empty(); ++i) {
    keys(aWindow, "Delete");
    tavix_test::waitUntil([&] { return !(question = windowEndingIn("Delete")).empty(); }, 1000);
  }
  ASSERT_FALSE(question.empty()) << XvfbDesktop::run("wmctrl -l");
  keys(question, "Return");
  // The archive is rewritten by another process, so it is listed repeatedly until the whole set
  // matches.
  ASSERT_TRUE(tavix_test::waitUntil([&] { return members(a) == std::set<std::string>{"a2.ico"}; }, 10000))
      << ::testing::PrintToString(members(a));
  keys(aWindow, "alt+f x");
  ASSERT_TRUE(first->waitForExit(15s));
  // Looked at again after the exit, since closing is another point at which the archive could be
  // written.
  EXPECT_EQ(members(a), std::set<std::string>{"a2.ico"});
  EXPECT_EQ(members(b), std::set<std::string>{"b1.ico"});

  // The second's folder is still there with what it unpacked.
  const std::vector<std::string> left = privateFolders();
  ASSERT_EQ(left.size(), 1u) << "the first removed its own folder, and only that";
  EXPECT_TRUE(fs::exists(left[0] + "/rvtemp1/b1.ico"));
  keys(bWindow, "alt+f x");
  ASSERT_TRUE(second->waitForExit(15s));
  EXPECT_EQ(members(b), std::set<std::string>{"b1.ico"}) << "unchanged, not written";
  EXPECT_TRUE(privateFolders().empty());
}

TEST_F(RavelleProcesses, ScratchLibrariesArePerProcess) {
  auto first = start({});
  auto second = start({});
  ASSERT_TRUE(tavix_test::waitUntil(
      [&] {
        int scratch = 0;
        // The quotes are part of the file name here, as no shell is involved. Each existing file
        // adds 1, so two folders with only one scratch library give 1 and the wait goes on.
        for (const std::string& f : privateFolders()) scratch += fs::exists(f + "/'Scratch.1'");
        return scratch == 2;
      },
      15000))
      << XvfbDesktop::run("wmctrl -l");
  const std::string window = waitForWindow("[Scratch]");
  keys(window, "alt+f x");
  // Both instances show a "[Scratch]" window and the lookup takes the first one listed, so either
  // process may be the one that ends.
  ASSERT_TRUE(tavix_test::waitUntil([&] { return !first->running() || !second->running(); }, 15000));
  const std::vector<std::string> left = privateFolders();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(fs::exists(left[0] + "/'Scratch.1'")) << "the other's scratch library stays";
}

TEST_F(RavelleProcesses, AnotherUsersLinksInTheSharedFolderAreNeverWrittenThrough) {
  if (::geteuid() != 0 || tavix_test::onPath("setpriv").empty()) GTEST_SKIP() << "needs root and setpriv";
  // A shared folder like /tmp: anyone may add to it.
  fs::permissions(dir.path(), fs::perms(0755));
  // The leading 1 is the sticky bit: any user may add entries, but an ordinary user cannot remove
  // another's. The 0755 on the parent lets the other user reach this folder at all.
  fs::permissions(temp, fs::perms(01777));
  const std::string victim = dir.write("victim.txt", "precious");
  const std::string victimFolder = dir.dir("victim-folder");
  dir.write("victim-folder/keep.txt", "keep");
  // Runs ln under user and group 65534, so the links belong to someone other than the root user
  // running ravelle. The text ends at "ln -s " and takes the target and then the link name.
  const std::string plant = "setpriv --reuid 65534 --regid 65534 --clear-groups ln -s ";
  int status = -1;
  tavix_test::shellOutput(plant + shellQuoted(victim) + " " + shellQuoted(temp + "/'Scratch.1'") + " && " + plant +
                              shellQuoted(victimFolder) + " " + shellQuoted(temp + "/rvtemp1"),
                          &status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(fs::is_symlink(temp + "/'Scratch.1'")) << tavix_test::shellOutput("ls -la " + shellQuoted(temp));

  // Opening an archive and then a scratch window brings both planted names into play, "rvtemp1"
  // and "'Scratch.1'", which the other tests find inside the private folders.
  auto program = start({zipOf("c.zip", {"c1.ico"})});
  const std::string window = waitForWindow("c.zip");
  ASSERT_FALSE(window.empty()) << XvfbDesktop::run("wmctrl -l");
  keys(window, "alt+w n");  // a second window: a scratch library
  ASSERT_FALSE(waitForWindow("[Scratch]").empty());
  keys(window, "alt+f x");
  ASSERT_TRUE(program->waitForExit(15s));
  EXPECT_EQ(tavix_test::readFile(victim), "precious");
  EXPECT_EQ(tavix_test::readFile(victimFolder + "/keep.txt"), "keep");
  // The distance to the end iterator counts entries: 1 means keep.txt is still alone and nothing
  // was unpacked through the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(victimFolder), fs::directory_iterator()), 1);
  EXPECT_TRUE(fs::is_symlink(temp + "/'Scratch.1'")) << "another user's files are left alone";
}

TEST_F(RavelleProcesses, AnIconSavedBackIntoItsLibraryIsSavedOnceAndStaysLinked) {
  using namespace icon::fixtures;
  const std::string library = dir / "lib.rvl";
  Bytes rvl = rvlFile({{"red", 0, sampleIcon(4)}, {"blue", 0, sampleIcon(1)}});
  dir.write("lib.rvl", std::string(rvl.begin(), rvl.end()));
  const std::string original = tavix_test::readFile(library);
  auto program = start({library});
  const std::string preview = waitForWindow("lib.rvl");
  ASSERT_FALSE(preview.empty()) << XvfbDesktop::run("wmctrl -l");

  keys(preview, "alt+i e");  // "&Icon", "&Edit": the selected icon, "blue"
  const std::string edit = waitForWindow("lib.rvl:blue");
  ASSERT_FALSE(edit.empty()) << XvfbDesktop::run("wmctrl -l");

  // Flipped and saved: written back at once, with no question after it.
  keys(edit, "alt+e h alt+f s");
  // A save is recognised by changed bytes, which is why the picture is flipped first; saving it
  // unaltered could not be told from not saving.
  ASSERT_TRUE(tavix_test::waitUntil([&] { return tavix_test::readFile(library) != original; }, 5000));
  // Here the timeout is the expected result: the full 1.5 seconds pass, giving a late question
  // time to show up.
  EXPECT_FALSE(tavix_test::waitUntil([] { return windowTitled("Ravelle"); }, 1500))
      << "a save question after the save: " << XvfbDesktop::run("wmctrl -l");
  EXPECT_FALSE(windowEndingIn("lib.rvl:blue").empty()) << "still the library's icon: " << XvfbDesktop::run("wmctrl -l");

  // Flipped back and saved again: into the same record of the library, not
  // into a new file.
  const std::string once = tavix_test::readFile(library);
  // The second flip restores the first picture, so the file is compared with its state after the
  // first save, not with the original.
  keys(edit, "alt+e h alt+f s");
  EXPECT_TRUE(tavix_test::waitUntil([&] { return tavix_test::readFile(library) != once; }, 5000));
  // An appended record would make the file longer, so an equal size shows that the existing one
  // was overwritten.
  EXPECT_EQ(tavix_test::readFile(library).size(), original.size());
  EXPECT_FALSE(windowTitled("Save As")) << XvfbDesktop::run("wmctrl -l");
  EXPECT_FALSE(windowTitled("Ravelle")) << XvfbDesktop::run("wmctrl -l");
  keys(edit, "alt+f x");
  ASSERT_TRUE(program->waitForExit(15s)) << "nothing left to ask: " << XvfbDesktop::run("wmctrl -l");
  EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(RavelleProcesses, AFileNamedWithCharactersWindows1252LacksIsShownAndWrittenAsItIs) {
  using namespace icon::fixtures;
  // The name is given as UTF-8 bytes, and the folder below also has a character outside
  // Windows-1252, so both parts of the path are put to the test.
  const std::string name = "\xF0\x9F\x98\x80 set.rvl";  // an emoji
  Bytes rvl = rvlFile({{"one", 0, sampleIcon(2)}});
  const std::string library = dir.write("icons \xE2\x9C\x93/" + name, std::string(rvl.begin(), rvl.end()));
  const std::string original = tavix_test::readFile(library);
  auto program = start({library});
  // The leading slash ties the match to the complete file name, so a title with anything altered
  // or added in front of it is not accepted.
  const std::string preview = waitForWindow("/" + name);
  ASSERT_FALSE(preview.empty()) << "the title shows the name as it is: " << XvfbDesktop::run("wmctrl -l");
  keys(preview, "alt+i e");
  const std::string edit = waitForWindow(name + ":one");
  ASSERT_FALSE(edit.empty()) << XvfbDesktop::run("wmctrl -l");
  keys(edit, "alt+e h alt+f s");
  EXPECT_TRUE(tavix_test::waitUntil([&] { return tavix_test::readFile(library) != original; }, 5000))
      << "written back into the file of that name";
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(library).parent_path()), fs::directory_iterator()), 1)
      << "and no other file made beside it";
  keys(edit, "alt+f x");
  ASSERT_TRUE(program->waitForExit(15s)) << XvfbDesktop::run("wmctrl -l");
}

}  // namespace

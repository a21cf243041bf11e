// What installing into a launcher does when things go wrong: a launcher that
// is no regular file, a place that takes no file, and the order in which the
// files reach the disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "iconeditor/install/launcher_install.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"
#include "tests/support/env_guard.h"
#include "tests/support/file_calls.h"
#include "tests/support/scratch_dir.h"

namespace icon::install {
namespace {

namespace fs = std::filesystem;
using fixtures::ScriptedUi;

// The home, the desktop and the system's data folder all lie in one scratch folder, so an install
// can be followed by looking at files there. The cases vary what stands in its way, then check the
// messages and what is left on disk.
class LauncherInstallFailures : public ::testing::Test {
 protected:
  LauncherInstallFailures() {
    places.dataHome = home.dir(".local/share");
    places.desktopDir = home.dir("Desktop");
    places.systemDataDirs = {home.dir("usr/share")};
    // The search path holds just this folder, so the machine's own tools are not found by name and
    // cannot affect the result.
    env.set("PATH", home.dir("no-tools"));
  }
  IconImage image() { return fixtures::imageOf(fixtures::sampleIcon(3), DefaultColorTable); }
  // Where an install puts its icon: the 32x32 folder for applications in the user's hicolor theme.
  std::string png(const std::string& id) { return home.path(".local/share/icons/hicolor/32x32/apps/" + id + ".png"); }

  tavix_test::ScratchDir home;
  tavix_test::EnvGuard env;
  LauncherPlaces places;
  ScriptedUi ui;
};

TEST_F(LauncherInstallFailures, ALauncherThatIsNoSmallRegularFileIsRefusedAtOnceWithWhy) {
  // Opening a pipe for reading normally waits for a writer, and none ever comes here: the kind of
  // file has to be found out without waiting.
  const std::string fifo = home.path("pipe.desktop");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = home.path("zero.desktop");
  // Reading this would never reach an end. The name is a link, so what counts is the file it leads
  // to.
  fs::create_symlink("/dev/zero", zero);
  // The text starts as a proper launcher and goes on for 2 << 20 = 2097152 more bytes, so its size
  // alone is the reason to refuse it.
  const std::string big = home.write("big.desktop", "[Desktop Entry]\nName=Big\n" + std::string(2 << 20, '#'));
  const std::string folder = home.dir("folder.desktop");
  struct Case {
    std::string path, why;
  } cases[] = {
      {fifo, "Not a regular file"},
      {zero, "Not a regular file"},
      {big, "larger than a launcher can be"},
      {folder, "Is a directory"},
      {home.path("gone.desktop"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    ui.shown.clear();
    EXPECT_FALSE(InstallIntoLauncher(ui, places, c.path, "/a.ico", -1, image())) << c.path;
    ASSERT_EQ(ui.shown.size(), 1u) << c.path;
    EXPECT_EQ(ui.shown[0].text, "Cannot read launcher " + c.path + ": " + c.why);
    EXPECT_EQ(ui.shown[0].caption, "Install");
  }
  // A refused launcher must not leave even the icon folders behind.
  EXPECT_FALSE(fs::exists(home.path(".local/share/icons")));
}

TEST_F(LauncherInstallFailures, AFailedInstallLeavesNothingAndAnEarlierIconAsItWas) {
  // The launcher belongs to the system's folder, so the install writes a copy into the user's own
  // folder, and that is the path the message names.
  const std::string system = home.write("usr/share/applications/ed.desktop", "[Desktop Entry]\nName=Ed\n");
  // The user's launcher folder cannot be made: a file stands in its place.
  fs::remove_all(home.path(".local/share/applications"));
  home.write(".local/share/applications", "a file");
  EXPECT_FALSE(InstallIntoLauncher(ui, places, system, "/a.ico", -1, image()));
  EXPECT_EQ(ui.texts().back(), "Cannot write to " + home.path(".local/share/applications/ed.desktop"));
  // The icon takes its place before the launcher does, as the next test shows, so a launcher that
  // fails must take the new icon away again.
  EXPECT_FALSE(fs::exists(png("ravelle-ed")));
  EXPECT_FALSE(fs::exists(home.path(".local/share/icons"))) << "nor the folders made for it";

  // An icon an earlier install put there stays as it was.
  const std::string earlier = home.write(".local/share/icons/hicolor/32x32/apps/ravelle-ed.png", "earlier");
  ui.shown.clear();
  EXPECT_FALSE(InstallIntoLauncher(ui, places, system, "/a.ico", -1, image()));
  EXPECT_EQ(tavix_test::readFile(earlier), "earlier");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(fs::path(earlier).parent_path())) left.push_back(e.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"ravelle-ed.png"}) << "no temporary";
}

// A rename swaps the file in one step, but without the flush before it a crash could leave the new
// name on content that never reached the disk.
TEST_F(LauncherInstallFailures, EachFileIsFlushedBeforeItTakesItsPlace) {
  const std::string own = home.write(".local/share/applications/ed.desktop", "[Desktop Entry]\nName=Ed\n");
  std::vector<std::string> calls;
  {
    tavix_test::FileCalls recorded;
    const bool installed = InstallIntoLauncher(ui, places, own, "/a.ico", -1, image());
    ASSERT_TRUE(installed) << ::testing::PrintToString(ui.texts());
    // Copied out here because the recorder ends with this block.
    calls = recorded.calls();
  }
  ASSERT_EQ(calls.size(), 4u) << ::testing::PrintToString(calls);
  // Calls 0 and 2 are the flushes, of the icon and of the launcher; each rename follows directly.
  // "fsync " has 6 characters, so substr(6) leaves the path.
  for (int i : {0, 2}) {
    ASSERT_EQ(calls[i].rfind("fsync ", 0), 0u) << calls[i];
    const std::string temporary = calls[i].substr(6);
    EXPECT_EQ(calls[i + 1].rfind("rename " + temporary + " ", 0), 0u) << "the flushed file is the one renamed";
  }
  // The icon comes first, so the launcher never names an icon that is not there yet.
  EXPECT_EQ(calls[1], "rename " + calls[0].substr(6) + " " + png("ravelle-ed"));
  EXPECT_EQ(calls[3], "rename " + calls[2].substr(6) + " " + own);
  EXPECT_EQ(QImage(QString::fromStdString(png("ravelle-ed"))).size(), QSize(32, 32));
}

// The icon is named "ravelle-" and the launcher's id: for an id near the
// file system's 255 bytes that is too long for a file, so it is cut, and
// kept apart from another long id's by what was cut.
TEST_F(LauncherInstallFailures, ALauncherOfAnyNameTheFolderTakesGetsItsIcon) {
  // With one more letter the id has 246 bytes. Its launcher takes 246 + 8 = 254 and fits in 255,
  // but "ravelle-" + id + ".png" would take 8 + 246 + 4 = 258.
  const std::string stem(245, 'l');
  std::vector<std::string> icons;
  // The two long ids differ only in their last byte, which a plain cut would lose, giving both the
  // same icon.
  for (const std::string& id : {stem + "a", stem + "b", std::string("ed")}) {
    const std::string own = home.write(".local/share/applications/" + id + ".desktop", "[Desktop Entry]\nName=Long\n");
    ui.shown.clear();
    ASSERT_TRUE(InstallIntoLauncher(ui, places, own, "/a.ico", -1, image())) << ::testing::PrintToString(ui.texts());
    const std::string text = tavix_test::readFile(own);
    const size_t at = text.find("\nIcon=");
    ASSERT_NE(at, std::string::npos) << text;
    // "\nIcon=" is 6 characters long, so the value starts at at + 6. With at = 1 and the line's
    // end at 9 it is 9 - 1 - 6 = 2 characters long.
    const std::string icon = text.substr(at + 6, text.find('\n', at + 1) - at - 6);
    // The 4 are for ".png", which the launcher's entry leaves out.
    EXPECT_LE(icon.size() + 4, 255u) << icon;
    EXPECT_EQ(QImage(QString::fromStdString(png(icon))).size(), QSize(32, 32)) << icon;
    icons.push_back(icon);
  }
  EXPECT_NE(icons[0], icons[1]);
  EXPECT_EQ(icons[2], "ravelle-ed") << "a short id's icon is named as before";
}

}  // namespace
}  // namespace icon::install

// Installing an icon into a launcher, in a private XDG data home.
#include "iconeditor/install/launcher_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <filesystem>

#include "iconeditor/install/desktop_entry.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/palettes.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"
#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace icon::install {
namespace {

namespace fs = std::filesystem;
using fixtures::ScriptedUi;

// Checks the steps of an installation one by one and then together. WithIcon, LauncherName and
// IsLauncher work on the text of a desktop entry alone, and IconPngBytes turns an icon into a PNG
// in memory. InstallIntoLauncher uses real files below a scratch home: after the user's consent it
// leaves a PNG in the user's icon folder and a launcher whose Icon key names it. A launcher from a
// system folder is copied to the user's folder, while the user's own is rewritten where it is.
TEST(DesktopEntryTest, IconIsSetInTheEntryGroupOnly) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  // Keys are compared whole, so `Iconic` and `Icon[de]` do not count as Icon; an entry without the
  // key gets it directly below the group header. The written line ends in a plain LF even among CR
  // LF lines.
  const Case cases[] = {
      {"replaced in place", "[Desktop Entry]\nName=Ed\nIcon=old\nExec=ed\n",
       "[Desktop Entry]\nName=Ed\nIcon=new\nExec=ed\n"},
      {"spaces around =", "[Desktop Entry]\nIcon = old\n", "[Desktop Entry]\nIcon=new\n"},
      {"added after the header", "# c\n[Desktop Entry]\nName=Ed\n", "# c\n[Desktop Entry]\nIcon=new\nName=Ed\n"},
      {"other groups untouched", "[Desktop Entry]\nName=Ed\n[Desktop Action x]\nIcon=keep\n",
       "[Desktop Entry]\nIcon=new\nName=Ed\n[Desktop Action x]\nIcon=keep\n"},
      {"localised and longer keys kept", "[Desktop Entry]\nIconic=1\nIcon[de]=x\n",
       "[Desktop Entry]\nIcon=new\nIconic=1\nIcon[de]=x\n"},
      {"CR LF lines", "[Desktop Entry]\r\nIcon=old\r\nName=Ed\r\n", "[Desktop Entry]\r\nIcon=new\nName=Ed\r\n"},
      {"header at the end without a line end", "[Desktop Entry]", "[Desktop Entry]\nIcon=new\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithIcon(c.in, "new"), c.out) << c.what;

  // The localised name comes first in the text but is passed over for the plain one.
  EXPECT_EQ(LauncherName("[Desktop Entry]\nName[de]=Bearbeiter\nName=Editor\n"), "Editor");
  // A Name in another group does not count, so there is no name at all.
  EXPECT_EQ(LauncherName("[Other]\nName=No\n[Desktop Entry]\nExec=x\n"), std::nullopt);
  EXPECT_FALSE(IsLauncher("Name=Ed\nIcon=x\n"));
}

TEST(LauncherPng, EachKindOfPixelHasItsColourAndAlpha) {
  IconImage image;  // all screen
  // A PNG cannot invert what is behind it, so an inverse pixel is expected as opaque black.
  image.paint(1, 0, InverseColor);
  image.paint(2, 0, 4);
  // With this palette index 8 comes out black and index 0 white, as the cases below expect.
  image.paint(3, 0, 8);
  image.paint(4, 0, 0);
  const std::string bytes = IconPngBytes(image);
  QImage png = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG");
  ASSERT_EQ(png.size(), QSize(32, 32));
  png = png.convertToFormat(QImage::Format_ARGB32);
  const struct {
    int x;
    QRgb pixel;
    const char* kind;
  } cases[] = {
      {0, qRgba(0, 0, 0, 0), "screen: transparent"},
      {1, qRgba(0, 0, 0, 255), "inverse: opaque black"},
      {2, qRgba(255, 0, 0, 255), "red"},
      {3, qRgba(0, 0, 0, 255), "black"},
      {4, qRgba(255, 255, 255, 255), "white"},
  };
  for (const auto& c : cases) EXPECT_EQ(png.pixel(c.x, 0), c.pixel) << c.kind;
  EXPECT_EQ(qAlpha(png.pixel(31, 31)), 0) << "the rest is screen";
}

class LauncherInstallTest : public ::testing::Test {
 protected:
  LauncherInstallTest() {
    places.dataHome = home.dir(".local/share");
    places.desktopDir = home.dir("Desktop");
    places.systemDataDirs = {home.dir("usr/share")};
    // PATH names an empty folder, so a desktop tool looked up by name is not found and the test
    // stays inside its scratch home.
    env.set("PATH", home.dir("no-tools"));
  }
  IconImage image() { return fixtures::imageOf(fixtures::sampleIcon(3), DefaultColorTable); }

  tavix_test::ScratchDir home;
  tavix_test::EnvGuard env;
  LauncherPlaces places;
  ScriptedUi ui;
};

TEST_F(LauncherInstallTest, ASystemLauncherGetsAUserCopyNamingThePng) {
  // `applications/kde/` matters twice: the user's copy keeps the subfolder, and the icon's name is
  // built from it.
  std::string system =
      home.write("usr/share/applications/kde/ed.desktop",
                 "[Desktop Entry]\nType=Application\nName=Text Editor\nIcon=accessories\nExec=ed %f\n");
  // The index counts from 0 and the question from 1: 2 is shown as `# 3`.
  ASSERT_TRUE(InstallIntoLauncher(ui, places, system, "/icons/pen.exe", 2, image()));

  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(
      ui.shown[0].text,
      "Ready to install icon /icons/pen.exe # 3\n\nAssure that Text Editor icon to be replaced has been highlighted.");
  EXPECT_EQ(ui.shown[0].caption, "Install");
  EXPECT_EQ(ui.shown[0].buttons, Buttons::OkCancel);

  EXPECT_EQ(home.read("usr/share/applications/kde/ed.desktop").find("Icon=accessories") != std::string::npos, true)
      << "the system's file is left alone";
  std::string copy = home.read(".local/share/applications/kde/ed.desktop");
  // Only the Icon line differs from the system's text. The name is `ravelle-`, the subfolder and
  // the file's stem joined by hyphens, and the PNG checked below bears the same name.
  EXPECT_EQ(copy, "[Desktop Entry]\nType=Application\nName=Text Editor\nIcon=ravelle-kde-ed\nExec=ed %f\n");

  QImage png(QString::fromStdString(home.path(".local/share/icons/hicolor/32x32/apps/ravelle-kde-ed.png")));
  ASSERT_EQ(png.size(), QSize(32, 32));
  IconImage want = image();
  int transparent = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      QRgb p = png.pixel(x, y);
      // A set mask bit means screen or inverse. Screen pixels are transparent and inverse ones
      // opaque, so these are only counted here instead of being compared one by one.
      if (want.mask(x, y) != 0) {
        transparent += qAlpha(p) == 0;
        continue;
      }
      gdi::ColorRef c = want.color(x, y);
      ASSERT_EQ(qRgba(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c), 255), p) << x << "," << y;
    }
  }
  // Makes sure the sample has screen pixels, or their transparency would go unchecked.
  EXPECT_GT(transparent, 0);
  // The folder may hold nothing but the finished launcher.
  for (const auto& e : fs::directory_iterator(home.path(".local/share/applications/kde")))
    EXPECT_EQ(e.path().filename(), "ed.desktop") << "temporary file left behind";
}

TEST_F(LauncherInstallTest, TheUsersOwnLauncherIsRewrittenInPlaceKeepingItsMode) {
  std::string own = home.write("Desktop/My Game.desktop", "[Desktop Entry]\nName=Game\n", 0755);
  // With -1 as index the question names the file without a `#` number, as for a plain ICO file.
  ASSERT_TRUE(InstallIntoLauncher(ui, places, own, "/icons/g.ico", -1, image()));
  EXPECT_EQ(ui.shown[0].text,
            "Ready to install icon /icons/g.ico\n\nAssure that Game icon to be replaced has been highlighted.");
  // A launcher on the desktop gets `desktop` as the middle part, and the blank in `My Game`
  // becomes an underscore in the icon's name.
  EXPECT_EQ(home.read("Desktop/My Game.desktop"), "[Desktop Entry]\nIcon=ravelle-desktop-My_Game\nName=Game\n");
  struct stat st {};
  ASSERT_EQ(::stat(own.c_str(), &st), 0);
  // The execute bits have to survive the rewrite, since desktops commonly want them on a launcher
  // that lies there.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_TRUE(fs::exists(home.path(".local/share/icons/hicolor/32x32/apps/ravelle-desktop-My_Game.png")));
}

TEST_F(LauncherInstallTest, CancelNonLaunchersAndUnwritablePlacesChangeNothing) {
  std::string own = home.write(".local/share/applications/ed.desktop", "[Desktop Entry]\nName=Ed\n");
  ui.answers = {Answer::Cancel};
  EXPECT_FALSE(InstallIntoLauncher(ui, places, own, "/a.ico", -1, image()));
  EXPECT_EQ(home.read(".local/share/applications/ed.desktop"), "[Desktop Entry]\nName=Ed\n");
  // Not even the icon folder exists after Cancel: nothing is written before the answer.
  EXPECT_FALSE(fs::exists(home.path(".local/share/icons")));

  ui.shown.clear();
  std::string notOne = home.write("notes.desktop", "just text\n");
  EXPECT_FALSE(InstallIntoLauncher(ui, places, notOne, "/a.ico", -1, image()));
  // The only box: the file is refused before the question about installing is asked.
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Not a launcher (no [Desktop Entry] group): " + notOne});

  // The user's launcher folder cannot be made: a file stands in its place.
  ui.shown.clear();
  // With a plain file at this path the folder cannot be created, whatever rights the test runs
  // with, so this works for root too.
  fs::remove_all(home.path(".local/share/applications"));
  home.write(".local/share/applications", "a file");
  std::string system = home.write("usr/share/applications/ed.desktop", "[Desktop Entry]\nName=Ed\n");
  EXPECT_FALSE(InstallIntoLauncher(ui, places, system, "/a.ico", -1, image()));
  // The question came first and was answered, so the error is the last box and not the only one.
  EXPECT_EQ(ui.texts().back(), "Cannot write to " + home.path(".local/share/applications/ed.desktop"));
  EXPECT_EQ(ui.shown.back().caption, "Install");
  EXPECT_EQ(home.read("usr/share/applications/ed.desktop"), "[Desktop Entry]\nName=Ed\n");
}

}  // namespace
}  // namespace icon::install

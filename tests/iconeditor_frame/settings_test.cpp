// RAVELLE.INI: read with defaults, written only where a value changed.
#include <gtest/gtest.h>

#include "iconeditor/frame/settings.h"
#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace icon::frame {
namespace {

// The constructor points the config home at the scratch folder before a test asks for the settings
// path. The five defaults differ from one another, so a value that lands in the wrong field shows
// up.
class RavelleSettingsTest : public ::testing::Test {
 protected:
  RavelleSettingsTest() { env.set("XDG_CONFIG_HOME", dir / "config"); }
  std::string ini() const { return dir.read("config/ravelle/RAVELLE.INI"); }
  tavix_test::ScratchDir dir;
  tavix_test::EnvGuard env;
  const WindowPlace defaults{10, 20, 350, 395, 15};
};

TEST_F(RavelleSettingsTest, LivesUnderTheConfigHome) {
  EXPECT_EQ(SettingsPath(), dir / "config/ravelle/RAVELLE.INI");
}

TEST_F(RavelleSettingsTest, MissingFileGivesDefaultsAndAnUnchangedPlaceWritesNothing) {
  WindowPlace read = ReadWindowPlace(SettingKeys::edit(), defaults);
  EXPECT_EQ(read, defaults);
  // The same place is passed as old and new, so the call succeeds with nothing to write.
  EXPECT_TRUE(WriteChangedPlace(SettingKeys::edit(), read, read));
  EXPECT_FALSE(tavix_test::fileExists(SettingsPath())) << "nothing changed, nothing written";
}

TEST_F(RavelleSettingsTest, OnlyChangedKeysAreWritten) {
  WindowPlace read = ReadWindowPlace(SettingKeys::preview(2), defaults);
  WindowPlace moved = read;
  moved.x = 300;
  moved.background = 4;
  ASSERT_TRUE(WriteChangedPlace(SettingKeys::preview(2), read, moved));
  // YP2, WP2 and HP2 are left out because they did not change. The next read fills them in from
  // the defaults, so the full moved place comes back even so.
  EXPECT_EQ(ini(), "[RAVELLE]\nXP2=300\nBG2=4\n");
  EXPECT_EQ(ReadWindowPlace(SettingKeys::preview(2), defaults), moved);
  EXPECT_EQ(ReadWindowPlace(SettingKeys::preview(1), defaults), defaults) << "another slot keeps its own keys";
}

TEST_F(RavelleSettingsTest, ValuesThatCannotBeAPlaceAreDefaults) {
  // The section and the first key are in lower case and are still found. X keeps -40, since a
  // place may be negative, while the text in Y, the zero width, the huge height and colour 16, one
  // past the last index 15, each fall back on their own.
  dir.write("config/ravelle/RAVELLE.INI", "[ravelle]\nx=-40\nY=abc\nW=0\nH=99999\nBG=16\n");
  WindowPlace read = ReadWindowPlace(SettingKeys::edit(), defaults);
  EXPECT_EQ(read, (WindowPlace{-40, 20, 350, 395, 15}));
  dir.write("config/ravelle/RAVELLE.INI", "[RAVELLE]\nBG=3\nX=5\n");
  EXPECT_EQ(ReadWindowPlace(SettingKeys::edit(), defaults).background, 3);
}

}  // namespace
}  // namespace icon::frame

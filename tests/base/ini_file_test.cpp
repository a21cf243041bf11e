/*
 * Checks the INI store by parsing text, looking values up, changing them and comparing the whole
 * text afterwards. Lookups ignore case, while the text keeps the spelling it was parsed with.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace {

TEST(IniFile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
  base::IniFile ini;
  ini.parse("; comment\n[Drives]\r\nC = /\nd=/home/me/dos\n\n[Headless]\nWidth=640\n");
  EXPECT_EQ(ini.get("drives", "C", ""), "/");
  EXPECT_EQ(ini.get("DRIVES", "D", ""), "/home/me/dos");
  EXPECT_EQ(ini.getInt("headless", "width", 0), 640);
  EXPECT_EQ(ini.getInt("headless", "height", 480), 480);
  EXPECT_FALSE(ini.get("Paths", "Windows").has_value());
  EXPECT_EQ(ini.keys("Drives"), (std::vector<std::string>{"C", "d"}));
}

TEST(IniFile, AByteOrderMarkBeforeTheFirstSectionIsNoPartOfIt) {
  base::IniFile ini;
  ini.parse("\xEF\xBB\xBF[Drives]\r\nD=/srv/dos\r\n");
  EXPECT_EQ(ini.get("Drives", "D", ""), "/srv/dos");
  // The mark is gone from the text as well, and CR LF has become LF.
  EXPECT_EQ(ini.text(), "[Drives]\nD=/srv/dos\n");
}

TEST(IniFile, SetKeepsCommentsAndAddsMissingSections) {
  base::IniFile ini;
  ini.parse("# kept\n[A]\nx=1\n");
  ini.set("a", "X", "2");
  // A new key goes to the end of its section, a new section to the end of the text.
  ini.set("A", "y", "3");
  ini.set("B", "z", "4");
  EXPECT_EQ(ini.text(), "# kept\n[A]\nx=2\ny=3\n[B]\nz=4\n");
}

TEST(IniFile, MissingFileIsEmptyAndSaveRoundTrips) {
  const tavix_test::ScratchDir scratch;
  const std::string path = scratch.path("ini_roundtrip.ini");
  base::IniFile ini;
  // A missing file counts as loaded, so a first run can go on to set and save.
  EXPECT_TRUE(ini.load(path));
  ini.set("Paths", "Windows", "/w");
  ASSERT_TRUE(ini.save(path));
  base::IniFile again;
  ASSERT_TRUE(again.load(path));
  EXPECT_EQ(again.get("paths", "windows", ""), "/w");
}

}  // namespace

/*
 * Checks how settings are made from INI text: defaults for absent keys, the values of each
 * section, bounds on numbers and the lookup of programs by DOS name. Most tests parse a string in
 * memory through fromText; the last one uses real files, because it is about files that cannot be
 * read. expectDefaults holds the full set of defaults, so a new setting needs a line there too.
 */
#include "base/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "base/ini_file.h"
#include "tests/support/scratch_dir.h"

namespace {

base::Settings fromText(const std::string& text) {
  base::IniFile ini;
  ini.parse(text);
  return base::Settings::fromIni(ini);
}

}  // namespace

namespace base {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// HeadlessScreen. A failed comparison then prints the five numbers instead of raw bytes.
void PrintTo(const HeadlessScreen& h, std::ostream* out) {
  *out << h.width << " x " << h.height << ", " << h.widthMm << " x " << h.heightMm << " mm, " << h.bitsPixel;
}
}  // namespace base

namespace {

void expectDefaults(const base::Settings& s, const std::string& what) {
  // Several callers share the checks below, so a failure has to name the case it came from.
  SCOPED_TRACE(what);
  EXPECT_TRUE(s.drives.empty());
  EXPECT_EQ(s.windowsDir, "");
  EXPECT_EQ(s.systemDir, "");
  EXPECT_TRUE(s.programs.entries.empty());
  EXPECT_EQ(s.logout, "");
  EXPECT_EQ(s.screenWidthMm, std::nullopt);
  EXPECT_EQ(s.screenHeightMm, std::nullopt);
  EXPECT_EQ(s.headless, (base::HeadlessScreen{1024, 768, 320, 240, 24}));
}

TEST(Settings, EveryKeyHasItsDefault) { expectDefaults(fromText(""), "no file"); }

TEST(Settings, EverySectionIsRead) {
  const base::Settings s = fromText(
      "[drives]\nd=/home/me/dos\nE:=/srv\nHH=/x\n:=/y\n"
      "[Paths]\nWindows=/home/me/win\nSYSTEM=C:\\WIN\\SYS\n"
      "[Programs]\nnotepad.exe=mousepad --new\nPBRUSH=kolourpaint\n"
      "[Session]\nLogout=my-logout --now\n"
      "[Screen]\nWidthMM=508\nHeightMM=286\n"
      "[Headless]\nWidth=640\nHeight=480\nWidthMM=200\nHeightMM=150\nBitsPixel=8\n");
  ASSERT_EQ(s.drives.size(), 2u);  // "HH" and ":" are no drive letters
  // A drive may be written with or without its colon, and its letter keeps the case it was written
  // in.
  EXPECT_EQ(s.drives[0].letter, 'd');
  EXPECT_EQ(s.drives[0].folder, "/home/me/dos");
  EXPECT_EQ(s.drives[1].letter, 'E');
  EXPECT_EQ(s.drives[1].folder, "/srv");
  EXPECT_EQ(s.windowsDir, "/home/me/win");
  EXPECT_EQ(s.systemDir, "C:\\WIN\\SYS");
  EXPECT_EQ(s.logout, "my-logout --now");
  EXPECT_EQ(s.screenWidthMm, 508);
  EXPECT_EQ(s.screenHeightMm, 286);
  EXPECT_EQ(s.headless, (base::HeadlessScreen{640, 480, 200, 150, 8}));
}

TEST(Settings, NumbersOutOfRangeAreBoundedAndBadOnesKeepTheDefault) {
  // Text that is not wholly a decimal number keeps the default: 12mm leaves 320 and 0x10 leaves
  // 24. Whole numbers are moved to the nearest bound instead, 1 below and 16384 pixels, 65535 mm
  // or 32 bits above, even when they fit no integer type.
  struct Case {
    const char* lines;
    base::HeadlessScreen headless;
  } cases[] = {
      {"Width=wide\nHeight=\nWidthMM=12mm\nHeightMM= \nBitsPixel=0x10", {1024, 768, 320, 240, 24}},
      {"Width=0\nHeight=-5\nWidthMM=0\nHeightMM=-1\nBitsPixel=0", {1, 1, 1, 1, 1}},
      {"Width=16385\nHeight=99999999999999999999999\nWidthMM=65536\nHeightMM=70000\nBitsPixel=64",
       {16384, 16384, 65535, 65535, 32}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fromText(std::string("[Headless]\n") + c.lines + "\n").headless, c.headless) << c.lines;
  // The display's own size stays unless the number is whole.
  for (const char* value : {"", "wide", "300.5", "40 mm"})
    EXPECT_EQ(fromText(std::string("[Screen]\nWidthMM=") + value + "\n").screenWidthMm, std::nullopt) << value;
}

TEST(Settings, TheProgramMapAnswersByDosNameWithoutRegardToCase) {
  const base::Settings s = fromText(
      "[Programs]\nNotepad=plain-editor\nnotepad.EXE=exe-editor\nwrite.exe=\nwrite=writer\n"
      "psp=first\nPSP=second\nwinfile.exe=\n");
  struct Case {
    const char* stem;
    std::optional<std::string> line;
  } cases[] = {
      {"NOTEPAD", "exe-editor"},  // the ".exe" entry comes first
      {"notepad", "exe-editor"},
      {"write", "writer"},        // an empty entry leaves the other
      {"psp", "first"},           // the first of a name counts
      {"winfile", std::nullopt},  // empty: the map's default stands
      {"pbrush", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(s.programs.line(c.stem), c.line) << c.stem;
}

TEST(Settings, AFileThatCannotBeReadGivesEveryDefault) {
  const tavix_test::ScratchDir scratch;
  // The two MiB of semicolons are one comment line, so the text itself would give a width of 640;
  // only the size can lead to the defaults.
  const std::string big = scratch.write("big.ini", "[Headless]\nWidth=640\n" + std::string(2u << 20, ';'));
  const std::string locked = scratch.write("locked.ini", "[Headless]\nWidth=640\n", 0);
  struct Case {
    std::string path;
    const char* what;
  } cases[] = {
      {"", "no home folder"},
      {scratch.path("missing.ini"), "a missing file"},
      {scratch.dir("folder.ini"), "a folder"},
      {big, "a file larger than any settings file"},
  };
  for (const Case& c : cases) expectDefaults(base::Settings::read(c.path), c.what);
  // Root may read a file whatever its mode, so the case proves nothing there.
  if (geteuid() != 0) expectDefaults(base::Settings::read(locked), "a file we may not read");

  const std::string good = scratch.write("good.ini", "[Headless]\r\nWidth=640\r\n");
  EXPECT_EQ(base::Settings::read(good).headless.width, 640);
}

}  // namespace

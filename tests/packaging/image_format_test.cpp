// The file formats of runtime images without the tools: the marker search,
// where an ELF file's content ends, the style argument, replacing files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "packaging/appended_script.h"
#include "packaging/elf_extent.h"
#include "packaging/icon_pixels.h"
#include "base/replacement_file.h"
#include "packaging/style_table.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::ScratchDir;

// 18 visible characters and the zero byte that belongs to the marker; without the explicit length
// the string would end before that zero.
const std::string kMarker("SCRIPT STARTS HERE\0", 19);

struct MarkerCase {
  const char* name;
  std::string file;
  uint64_t searchStart;
  bool found;
  // Offset of the first byte behind the marker, compared only when found is true. A marker at 3000
  // gives 3000 + 19 = 3019.
  uint64_t scriptOffset;
};

// A marker needs a capital first S and the closing zero, while its other letters may be in either
// case. The first match at or after the search start wins, so marker text inside a script stays
// part of the script.
TEST(AppendedScript, FindsTheFirstMarkerFromTheSearchStart) {
  const std::string pad(3000, 'x');
  // The 1020 and 1023 cases put the marker across a 1024-byte boundary, which a search block by
  // block could miss. The window counts from the search start: 70000 lies beyond 65536 from 0, but
  // just 10000 past a start at 60000.
  const MarkerCase cases[] = {
      {"marker then script", pad + kMarker + "End", 0, true, 3019},
      {"empty script", pad + kMarker, 0, true, 3019},
      {"other letters in either case", pad + std::string("ScRiPt sTaRtS hErE\0", 19) + "x", 0, true, 3019},
      {"lower-case first letter", pad + std::string("script starts here\0", 19) + "x", 0, false, 0},
      {"no zero byte behind it", pad + "SCRIPT STARTS HERE!" + "x", 0, false, 0},
      {"straddles a block boundary", std::string(1020, 'x') + kMarker + "y", 0, true, 1039},
      {"'S' at the end of a block", std::string(1023, 'x') + kMarker, 0, true, 1042},
      {"the second of two", kMarker + pad + kMarker + "z", 1, true, 19 + 3000 + 19},
      {"search start on the marker", pad + kMarker + "q", 3000, true, 3019},
      {"marker text inside the script", pad + kMarker + kMarker, 0, true, 3019},
      {"beyond the 64 KB window", std::string(70000, 'x') + kMarker, 0, false, 0},
      {"inside the window from a late start", std::string(70000, 'x') + kMarker, 60000, true, 70019},
      {"file shorter than a marker", "SCRIPT", 0, false, 0},
      {"empty file", "", 0, false, 0},
      {"start past the end", pad, 5000, false, 0},
  };
  ScratchDir dir;
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    tavix_test::writeFile(dir / "image", c.file);
    uint64_t offset = 0, length = 0;
    ASSERT_EQ(packaging::locateAppendedScript(dir / "image", c.searchStart, offset, length), c.found);
    if (c.found) {
      EXPECT_EQ(offset, c.scriptOffset);
      // The script runs to the end of the file: 3 bytes for "End", 0 when nothing follows the
      // marker.
      EXPECT_EQ(length, c.file.size() - c.scriptOffset);
    }
  }
  uint64_t offset = 0, length = 0;
  EXPECT_FALSE(packaging::locateAppendedScript(dir / "missing", 0, offset, length));
  EXPECT_FALSE(packaging::locateAppendedScript(dir.path(), 0, offset, length));
}

TEST(ElfExtent, EndsWhereTheLinkedFileEndsAndIgnoresWhatFollows) {
  const std::string tavix = tavix_test::builtProgram("tavix");
  const std::string bytes = tavix_test::readFile(tavix);
  ASSERT_GT(bytes.size(), 64u);
  EXPECT_EQ(packaging::elfContentEnd(tavix), bytes.size());
  ScratchDir dir;
  // The end comes from the ELF structure and not from the file size, so appended bytes must not
  // move it. That is how the template's end can still be found in a finished image.
  tavix_test::writeFile(dir / "appended", bytes + kMarker + "End\r\n");
  EXPECT_EQ(packaging::elfContentEnd(dir / "appended"), bytes.size());
}

TEST(ElfExtent, RefusesWhatIsNoWholeElfFile) {
  const std::string bytes = tavix_test::readFile(tavix_test::builtProgram("tavix"));
  ScratchDir dir;
  struct Case {
    const char* name;
    std::string file;
  };
  // 64 bytes are exactly one ELF64 header. Bytes 60 and 61 hold the section count, here 65535, so
  // the table it describes would reach far past the end of the file.
  std::string hugeSectionCount = bytes.substr(0, 64);
  hugeSectionCount[60] = hugeSectionCount[61] = '\xff';
  std::string bigEndian = bytes;
  // Byte 5 of an ELF file names its byte order, and 2 means big-endian. The rest is unchanged, so
  // this byte alone causes the refusal.
  bigEndian[5] = 2;
  const Case cases[] = {
      {"truncated before its section table", bytes.substr(0, bytes.size() - 100)},
      {"header only", bytes.substr(0, 64)},
      {"section count far past the end", hugeSectionCount},
      {"big-endian", bigEndian},
      {"a script, not ELF", "MessageBox(OK, 1, NOICON, \"x\", \"y\", R)\r\n"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tavix_test::writeFile(dir / "file", c.file);
    EXPECT_FALSE(packaging::elfContentEnd(dir / "file"));
  }
  EXPECT_FALSE(packaging::elfContentEnd(dir.path()));
}

TEST(StyleTable, EveryRowAndTheEdges) {
  struct Row {
    const char* argument;
    uint8_t styleByte;
  };
  // The argument looks binary but is compared as a number. Pattern 0100 read as octal is 64 and
  // gives 0x04, and 1110 is 584 and gives 0x0E. Typing 1111 gives the decimal number 1111, which
  // is in no row, and so falls to 0xCF.
  const Row rows[] = {
      // Pop-up rows: the patterns 0000 to 1111 read as octal numbers.
      {"0", 0x00}, {"1", 0x01}, {"8", 0x02}, {"9", 0x03}, {"64", 0x04}, {"65", 0x05}, {"72", 0x06}, {"73", 0x07},
      {"512", 0x08}, {"513", 0x09}, {"520", 0x0A}, {"521", 0x0B}, {"576", 0x0C}, {"577", 0x0D}, {"584", 0x0E},
      {"585", 0x0F},
      // Captioned rows: the patterns 11000000 to 11001110 read as decimal numbers.
      {"11000000", 0xC0}, {"11000001", 0xC1}, {"11000010", 0xC2}, {"11000011", 0xC3}, {"11000100", 0xC4},
      {"11000101", 0xC5}, {"11000110", 0xC6}, {"11000111", 0xC7}, {"11001000", 0xC8}, {"11001001", 0xC9},
      {"11001010", 0xCA}, {"11001011", 0xCB}, {"11001100", 0xCC}, {"11001101", 0xCD}, {"11001110", 0xCE},
      // Everything else is WS_OVERLAPPEDWINDOW.
      {"11001111", 0xCF}, {"1111", 0xCF}, {"00001111", 0xCF}, {"2", 0xCF}, {"10", 0xCF}, {"586", 0xCF},
      {"1000", 0xCF}, {"11010000", 0xCF}, {"10000000", 0xCF}, {"110000000", 0xCF}, {"99999999999999999999999", 0xCF},
      // Reading the number: blanks first, digits up to another character, no digit is 0.
      {"   9", 0x03}, {"64abc", 0x04}, {"ABC", 0x00}, {"", 0x00}, {"-8", 0x00}, {" 11001010 ", 0xCA},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.argument);
    const uint8_t style = packaging::styleByteFor(packaging::readStyleValue(r.argument));
    EXPECT_EQ(style, r.styleByte);
    // Style bytes below 16 are the pop-up rows, whose high byte 0x80 supplies WS_POPUP: "9" makes
    // the word 0x8003, while "11001010" makes 0x00CA.
    EXPECT_EQ(packaging::styleHighByteFor(style), r.styleByte < 16 ? 0x80 : 0x00);
  }
}

TEST(ReplacementFile, ReplacesOnlyOnCommitAndFollowsLinks) {
  ScratchDir dir;
  tavix_test::writeFile(dir / "target", "old");
  ASSERT_EQ(chmod((dir / "target").c_str(), 0640), 0);
  {
    // Goes out of scope without a commit, which must discard the new contents.
    base::ReplacementFile f;
    ASSERT_TRUE(f.begin(dir / "target", 0644));
    ASSERT_TRUE(f.writeAt(0, "new", 3));
  }  // dropped: the old file stands, and no temporary is left behind
  EXPECT_EQ(tavix_test::readFile(dir / "target"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

  // A relative link, resolved from the folder it stands in.
  ASSERT_EQ(symlink("target", (dir / "link").c_str()), 0);
  base::ReplacementFile f;
  // The mode asked for differs from the old file's 0640, so the last check shows which of the two
  // is kept.
  ASSERT_TRUE(f.begin(dir / "link", 0600));
  ASSERT_TRUE(f.writeAt(4, "x", 1));  // a hole reads as zeros
  ASSERT_TRUE(f.commit());
  // The new file starts empty: nothing of "old" shows through in the four bytes that were not
  // written.
  EXPECT_EQ(tavix_test::readFile(dir / "target"), std::string("\0\0\0\0x", 5));
  struct stat st {};
  // lstat looks at the link itself, which must survive; the stat below follows it to the replaced
  // file.
  ASSERT_EQ(lstat((dir / "link").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat((dir / "target").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // the old file's bits
}

TEST(ReplacementFile, NeverReplacesADirectoryOrWritesWhereNoFileCanBeMade) {
  ScratchDir dir;
  base::ReplacementFile f;
  EXPECT_FALSE(f.begin(dir.path(), 0644));
  EXPECT_FALSE(f.begin(dir / "no-such-dir/file", 0644));
  // After a failed begin there is nothing to write to, and both later calls must report that.
  EXPECT_FALSE(f.writeAt(0, "x", 1));
  EXPECT_FALSE(f.commit());
}

TEST(IconPixels, MaskOverBlackIsTransparentAndRowsRunBottomUp) {
  // The 744 bytes are a 40-byte header, 16 colours of 4 bytes, 512 bytes of pixels from 104 and
  // 128 bytes of mask from 616. The rest of the array is zero, so unset pixels are black and
  // unmasked.
  uint8_t image[744] = {40};
  image[40 + 4 * 1 + 2] = 0xFF;         // colour 1 is red
  // Two pixels share a byte, the left one in the high half: 0x10 is colour 1, then colour 0.
  image[104 + 31 * 16] = 0x10;          // last stored row: the top row, pixel 0 red, pixel 1 black
  image[104 + 512 + 31 * 4] = 0x40;     // mask bit of pixel 1 in that row
  image[104 + 512] = 0x80;              // mask bit of pixel 0 in the bottom row, over black
  const std::vector<uint32_t> argb = packaging::iconToArgb(image);
  ASSERT_EQ(argb.size(), 1024u);
  EXPECT_EQ(argb[0], 0xFFFF0000u);
  EXPECT_EQ(argb[1], 0u);
  EXPECT_EQ(argb[31 * 32], 0u);
  // Black without its mask bit is opaque, so it is the mask and not the colour that makes a pixel
  // transparent.
  EXPECT_EQ(argb[2], 0xFF000000u);
}

}  // namespace

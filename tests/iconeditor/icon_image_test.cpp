// Icon images in memory, the header block and the conversions between them.
#include <gtest/gtest.h>

#include "iconeditor/model/bits_conversion.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/source_kind.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon {
namespace {

using fixtures::ScriptedUi;
using gdi::rgb;

// The mask tells apart kinds that share a colour: index 8 and ScreenColor are both black, index 0
// and InverseColor both white. Where the mask is white, black leaves the screen as it is and white
// inverts it. Draw indices have an order of their own: 15 is dark grey, which DibColorTable keeps
// at 8.
TEST(IconImagePixels, PixelKindsSetColourAndMaskTogether) {
  struct Case {
    int index;
    gdi::ColorRef color, mask;
  } cases[] = {
      {0, rgb(255, 255, 255), rgb(0, 0, 0)},
      {7, rgb(192, 192, 192), rgb(0, 0, 0)},
      {8, rgb(0, 0, 0), rgb(0, 0, 0)},
      {15, rgb(128, 128, 128), rgb(0, 0, 0)},
      {ScreenColor, rgb(0, 0, 0), rgb(255, 255, 255)},
      {InverseColor, rgb(255, 255, 255), rgb(255, 255, 255)},
  };
  IconImage image;
  EXPECT_EQ(image.drawIndexAt(5, 5), ScreenColor) << "a new image is transparent";
  for (const auto& c : cases) {
    image.paint(3, 4, c.index);
    EXPECT_EQ(image.color(3, 4), c.color) << c.index;
    EXPECT_EQ(image.mask(3, 4), c.mask) << c.index;
    EXPECT_EQ(image.drawIndexAt(3, 4), c.index);
  }
}

// Values are planted first to show which fields the reset assigns: clrUsed goes from 77 to 0,
// while three fields of the directory entry survive. A caller that needs those three clean has to
// set them itself.
TEST(IconHeaderBlock, ResetFillsTheFixedFieldsAndKeepsTheEntryLeftovers) {
  IconHeader h;
  h.entry.reserved = 9;
  h.entry.planes = 3;
  h.entry.bitCount = 8;
  h.info.clrUsed = 77;
  ResetIconHeader(h);
  EXPECT_EQ(h.directory.type, 1);
  EXPECT_EQ(h.directory.count, 1);
  EXPECT_EQ(h.entry.width, 32);
  EXPECT_EQ(h.entry.colorCount, 16);
  // 40 bytes of header, 64 of colour table and 640 of bits make 744; the image starts after 6
  // bytes of directory and one 16-byte entry. The height of 64 counts 32 colour rows and 32 mask
  // rows.
  EXPECT_EQ(h.entry.bytesInRes, 744u);
  EXPECT_EQ(h.entry.imageOffset, 22u);
  EXPECT_EQ(h.info.height, 64);
  EXPECT_EQ(h.info.bitCount, 4);
  EXPECT_EQ(h.info.sizeImage, 640u);
  EXPECT_EQ(h.info.clrUsed, 0u);
  EXPECT_EQ(h.colors, DefaultColorTable);
  EXPECT_EQ(h.entry.reserved, 9);
  EXPECT_EQ(h.entry.planes, 3);
  EXPECT_EQ(h.entry.bitCount, 8);
}

// The two tables swap entries 7 and 8, so the same stored bits give different greys. Library
// records carry the flag instead of a table, and the reader picks the table from it.
TEST(IconHeaderBlock, DefaultTableHasTheGreysReversed) {
  EXPECT_EQ(ColorOf(DefaultColorTable[7]), rgb(128, 128, 128));
  EXPECT_EQ(ColorOf(DefaultColorTable[8]), rgb(192, 192, 192));
  EXPECT_EQ(ColorOf(DibColorTable[7]), rgb(192, 192, 192));
  EXPECT_EQ(ColorOf(DibColorTable[8]), rgb(128, 128, 128));
  EXPECT_EQ(GreyOrderFlagOf(DefaultColorTable), 0);
  EXPECT_EQ(GreyOrderFlagOf(DibColorTable), 1);
}

TEST(IconBitsConversion, BitsToBitmapsReadsBottomUpRowsThroughTheColourTable) {
  ScriptedUi ui;
  IconWorkspace ws(ui);
  // The conversion takes its colours from the workspace header, so the header has to be filled
  // before the bits are converted.
  ResetIconHeader(ws.header);
  auto raw = fixtures::sampleIcon(5);
  auto bits = fixtures::iconBits(raw);
  std::copy(bits.begin(), bits.end(), ws.bits.bytes.begin());
  IconImage image;
  BitsToBitmaps(ws, image);
  EXPECT_EQ(image, fixtures::imageOf(raw, DefaultColorTable));
}

TEST(IconBitsConversion, BitmapsToBitsGivesTheUsualTableWithEveryColourExact) {
  ScriptedUi ui;
  IconWorkspace ws(ui);
  IconImage image;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) image.paint(x, y, (x + y) % 18 - 2);  // all 16 colours and both mask kinds
  }
  // The header was not reset here: this call fills in both header and bits, and the way back
  // relies on the table it leaves there.
  BitmapsToBits(ws, image);
  EXPECT_EQ(ws.header.colors, DibColorTable);
  EXPECT_EQ(ws.header.info.height, 64);
  IconImage back;
  BitsToBitmaps(ws, back);
  EXPECT_EQ(back, image);
}

TEST(IconBitsConversion, ColoursOutsideTheTableTakeTheNearestEntry) {
  ScriptedUi ui;
  IconWorkspace ws(ui);
  IconImage image;
  image.setColor(0, 31, rgb(250, 10, 5));     // nearly red
  image.setColor(1, 31, rgb(190, 190, 200));  // nearly light grey
  // A new image is transparent, so the mask has to be cleared for these two pixels to count as
  // colours.
  image.setMaskWhite(0, 31, false);
  image.setMaskWhite(1, 31, false);
  BitmapsToBits(ws, image);
  // Bottom row first: row 31 of the image is the first stored row.
  EXPECT_EQ(ws.bits.bytes[0], 0x97);
  EXPECT_EQ(ws.bits.maskBits()[0] & 0xC0, 0);
}

TEST(IconSourceKind, LibraryLikeAndIcoLikeRules) {
  std::vector<SourceKind> kinds(kDialogKinds.begin(), kDialogKinds.end());
  // Scratch is not among the dialog kinds and is added by hand, so the rules are checked for it
  // too. Code 17 is the one in this loop that gives no dialog kind, though DialogKindOf maps
  // Scratch to Library.
  kinds.push_back(SourceKind::Scratch);
  for (SourceKind kind : kinds) {
    int code = KindCode(kind);
    bool library = code == 1 || code == 8 || code == 17;
    bool ico = code == 0 || code == 9;
    bool executable = code == 2 || (code >= 4 && code <= 7);
    EXPECT_EQ(IsLibraryLike(kind), library) << code;
    EXPECT_EQ(IsIcoLike(kind), ico) << code;
    EXPECT_EQ(IsExecutableLike(kind), executable) << code;
    EXPECT_EQ(DialogKindOfCode(code), code == 17 ? std::nullopt : std::optional(kind)) << code;
  }
  EXPECT_EQ(DialogKindOf(SourceKind::Scratch), SourceKind::Library);
  EXPECT_EQ(DialogKindOf(SourceKind::Zip), SourceKind::Zip);
  EXPECT_EQ(DialogKindOfCode(10), std::nullopt);
  EXPECT_EQ(DialogKindOfCode(-1), std::nullopt);
  EXPECT_EQ(KindExtension(SourceKind::Rvz), "RVZ");
  EXPECT_EQ(KindPattern(SourceKind::Ica), "*.ICA");
  EXPECT_EQ(KindPattern(SourceKind::Scratch), "");
}

}  // namespace
}  // namespace icon

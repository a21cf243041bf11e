// BMP decoding of every layout from files built here, the malformed files
// it must refuse, the two encoders, and PNG snapshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gdi/bmp.h"
#include "tests/gdi/bmp_builder.h"
#include "tests/gdi/picture.h"
#include "tests/support/scratch_dir.h"

namespace gdi {
namespace {

using test::BmpFields;
using test::buildBmp;
using test::picture;

// The fixture: three by two (odd rows need padding), red green blue on top,
// white black yellow below.
const std::string kFixture = "rgb\n.#y\n";
// The colours are in the reading order of the fixture, so indices 0, 1, 2 are its top row and 3,
// 4, 5 its bottom row.
const std::vector<uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00};

// Turns 0xRRGGBB values into the blue, green, red byte order of the file: 0xFF0000 becomes 00 00
// FF. Row padding is left to buildBmp.
std::vector<uint8_t> rgb24(std::initializer_list<uint32_t> colors) {
  std::vector<uint8_t> out;
  for (uint32_t c : colors) out.insert(out.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
  return out;
}
std::vector<uint8_t> le16(std::initializer_list<uint16_t> values) {
  std::vector<uint8_t> out;
  for (uint16_t v : values) out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
  return out;
}
std::vector<uint8_t> le32(std::initializer_list<uint32_t> values) {
  std::vector<uint8_t> out;
  for (uint32_t v : values) out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
  return out;
}

// The fixture as a 24-bit file, which the malformed cases below also take as their good starting
// point: two rows of 12 bytes after 54 bytes of headers when headerSize is 40.
BmpFields spec24(uint32_t headerSize) {
  BmpFields s;
  s.headerSize = headerSize;
  s.width = 3;
  s.height = 2;
  s.rows = {rgb24({0xFFFFFF, 0x000000, 0xFFFF00}), rgb24({0xFF0000, 0x00FF00, 0x0000FF})};  // bottom row first
  return s;
}

// One layout to decode. Cases that can show the fixture leave expected at its default and differ
// just in how the same picture is stored.
struct FormatCase {
  std::string name;
  BmpFields params;
  std::string expected = kFixture;
};

std::vector<FormatCase> formatCases() {
  std::vector<FormatCase> cases;
  // A count of 0 in used stands for the full table of the depth, so a caller that passes 0 at 8
  // bits has to extend the palette to 256 entries itself.
  auto indexed = [](uint16_t bpp, std::vector<std::vector<uint8_t>> rows, uint32_t used) {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = bpp, s.palette = kPalette, s.colorsUsed = used, s.rows = rows;
    return s;
  };
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 1, s.palette = {0x000000, 0xFFFFFF};
    // The leftmost pixel is in the highest bit, and the five low bits of each byte are unused.
    s.rows = {{0b01100000}, {0b10100000}};  // bottom: black white white; top: white black white
    cases.push_back({"1 bit", s, ".#.\n#..\n"});
  }
  {
    // The high nibble is the left pixel, so 0x34 0x50 reads as 3, 4, 5 with the last nibble
    // unused.
    BmpFields s = indexed(4, {{0x34, 0x50}, {0x01, 0x20}}, 6);
    s.palette.resize(6);
    cases.push_back({"4 bits, 6 colours used", s});
  }
  {
    BmpFields s = indexed(8, {{3, 4, 5}, {0, 1, 2}}, 0);
    // The filler grey is not a fixture colour, so an index read wrongly past the first six entries
    // would show up in the picture.
    s.palette.resize(256, 0x808080);
    cases.push_back({"8 bits, full table", s});
  }
  cases.push_back({"8 bits, short table", indexed(8, {{3, 4, 5}, {0, 1, 2}}, 6)});
  {
    BmpFields s = indexed(8, {{3, 4, 5}, {0, 1, 2}}, 6);
    // The ten filler bytes make the end of the table differ from the start of the pixels, so the
    // decoder has to follow the offset in the file header.
    s.gapBeforePixels = 10;
    cases.push_back({"8 bits, pixels after a gap", s});
  }
  {
    BmpFields s = indexed(8, {{3, 4, 5}, {0, 1, 2}}, 0);
    s.headerSize = 12;
    // This header has no field for the number of colours, so the table must hold all 256 entries.
    s.palette.resize(256, 0);
    cases.push_back({"8 bits, core header", s});
  }
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 16;
    // Without masks, 16 bits mean five bits per channel with red on top: 0x7C00 is red, 0x03E0
    // green, and 0x7FE0 is both, thus yellow.
    s.rows = {le16({0x7FFF, 0x0000, 0x7FE0}), le16({0x7C00, 0x03E0, 0x001F})};
    cases.push_back({"16 bits 5-5-5", s});
  }
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 16, s.compression = 3;
    // Green has six bits here, so full green is 0x07E0 and yellow 0xFFE0. Read as 5-5-5, these
    // words would give other colours.
    s.masks = std::vector<uint32_t>{0xF800, 0x07E0, 0x001F};
    s.rows = {le16({0xFFFF, 0x0000, 0xFFE0}), le16({0xF800, 0x07E0, 0x001F})};
    cases.push_back({"16 bits 5-6-5 bit fields", s});
    // The same rows and masks again, but the builder now places the masks inside the longer header
    // instead of after it.
    s.headerSize = 124;
    cases.push_back({"16 bits 5-6-5 bit fields, version 5 header", s});
  }
  cases.push_back({"24 bits", spec24(40)});
  for (uint32_t header : {52u, 56u, 64u, 108u, 124u})
    cases.push_back({"24 bits, header of " + std::to_string(header), spec24(header)});
  {
    BmpFields s = spec24(40);
    s.height = -2;
    // With a negative height the first row in the file is the top one, so the rows change places
    // to keep the picture the same.
    std::swap(s.rows[0], s.rows[1]);
    cases.push_back({"24 bits, top-down", s});
  }
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 32;
    s.rows = {le32({0xFFFFFF, 0x000000, 0xFFFF00}), le32({0xFF0000, 0x00FF00, 0x0000FF})};
    cases.push_back({"32 bits", s});
    s.compression = 3;
    s.masks = std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000};  // red in the low byte
    // The values are red and blue swapped to suit the masks, so yellow is 0x00FFFF. A decoder that
    // ignored the masks would draw red as blue.
    s.rows = {le32({0xFFFFFF, 0x000000, 0x00FFFF}), le32({0x0000FF, 0x00FF00, 0xFF0000})};
    cases.push_back({"32 bits, bit fields", s});
  }
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 8, s.compression = 1, s.palette = kPalette;
    // A nonzero count repeats the index after it. After a zero, 0 ends the row, 1 ends the image,
    // and 3 or more announces that many literal indices, padded to an even number of bytes.
    s.rle = {1, 3, 2, 4, 0, 0,  // bottom: a run of one, a run of two cut by the end of the row
             0, 3, 0, 1, 2, 0,  // top: absolute, padded
             0, 1};
    // The run of two repeats index 4, so the bottom row ends in two blacks and cannot match the
    // fixture's yellow.
    FormatCase c{"RLE8", s, "rgb\n.##\n"};
    cases.push_back(c);
  }
  {
    BmpFields s;
    s.width = 3, s.height = 2, s.bitsPerPixel = 4, s.compression = 2, s.palette = kPalette;
    // A run alternates between the two nibbles of its byte, so 2, 0x34 draws indices 3 and 4. The
    // literal run of three fills two bytes, already an even number, and needs no padding.
    s.rle = {2, 0x34, 1, 0x50, 0, 0,  // bottom: two alternating nibbles, then one
             0, 3, 0x01, 0x20,        // top: three nibbles in two bytes
             0, 1};
    cases.push_back({"RLE4", s});
  }
  return cases;
}

TEST(GdiBmpDecode, EveryLayout) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = buildBmp(c.params);
    Dib dib;
    const BmpResult r = decodeBmp(file, dib);
    // A failed decode leaves no picture to compare, so the test stops here and the trace names the
    // layout.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(picture(dib.image), c.expected);
    EXPECT_EQ(dib.bitsPerPixel, c.params.bitsPerPixel);
  }
}

TEST(GdiBmpDecode, RleJumpsLeaveTheFirstColourAndStopBelowTheLastRow) {
  BmpFields s;
  s.width = 4, s.height = 3, s.bitsPerPixel = 8, s.compression = 1, s.palette = {0xFFFFFF, 0xFF0000, 0x0000FF};
  // Positions count from the bottom left. The first jump leads to (1, 1), the red run ends at
  // column 3, and the next jump leads to (3, 2) for the blue pixel. The last jump leaves the
  // image, so the final run draws nothing and the decode still succeeds. Pixels jumped over take
  // palette entry 0, here white.
  s.rle = {0, 2, 1, 1,  // jump one right and one row up
           2, 1,        // two red
           0, 2, 0, 1,  // one row up, same column: (3, 2) from the bottom
           1, 2,        // blue
           0, 2, 0, 9,  // far past the top: the image ends
           1, 1};
  Dib dib;
  ASSERT_TRUE(decodeBmp(buildBmp(s), dib).ok());
  EXPECT_EQ(picture(dib.image),
            "...b\n"
            ".rr.\n"
            "....\n");
}

// The sign of the height is reported apart from its size: -2 becomes a height of 2 with topDown
// set. The pixel offset is the 14-byte file header plus the 40-byte header.
TEST(GdiBmpInfo, ReportsWhatTheHeadersSay) {
  BmpFields s = spec24(40);
  s.height = -2;
  BmpInfo info;
  ASSERT_TRUE(readBmpInfo(buildBmp(s), info).ok());
  EXPECT_EQ(info.width, 3);
  EXPECT_EQ(info.height, 2);
  EXPECT_TRUE(info.topDown);
  EXPECT_EQ(info.bitsPerPixel, 24);
  EXPECT_EQ(info.headerSize, 40u);
  EXPECT_EQ(info.pixelOffset, 54u);
}

TEST(GdiBmpDecode, RefusesMalformedFiles) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    BmpStatus status;
  };
  // Works on its own copy, so each case spoils one field of a good file. The offsets used below
  // are 10 for the pixel offset, 14 for the header size, 18 for the width, 22 for the height, 28
  // for the depth and 30 for the compression. The patch must fit inside the file, since nothing is
  // appended.
  auto patched = [](std::vector<uint8_t> f, size_t at, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), f.begin() + at);
    return f;
  };
  auto cut = [](BmpFields s, size_t keep) {
    std::vector<uint8_t> f = buildBmp(s);
    f.resize(keep);
    return f;
  };
  BmpFields rle8;
  rle8.width = 3, rle8.height = 2, rle8.bitsPerPixel = 8, rle8.compression = 1, rle8.palette = kPalette;
  auto withRle = [&](std::vector<uint8_t> data) {
    BmpFields s = rle8;
    s.rle = data;
    return buildBmp(s);
  };
  // A single 16-bit pixel with valid data, so that the masks alone decide whether the file is
  // refused.
  BmpFields fields;
  fields.width = 1, fields.height = 1, fields.bitsPerPixel = 16, fields.compression = 3, fields.rows = {{0, 0}};
  auto withMasks = [&](std::vector<uint32_t> masks) {
    BmpFields s = fields;
    s.masks = masks;
    return buildBmp(s);
  };
  BmpFields longTable;
  longTable.width = 1, longTable.height = 1, longTable.bitsPerPixel = 8, longTable.colorsUsed = 200;
  longTable.palette.resize(20);
  std::vector<uint8_t> tableCut = buildBmp(longTable);
  // The offset becomes 1024, beyond the 54 + 200 * 4 = 854 bytes of the stated table, so it does
  // not cut into the table. The file itself ends at 134 bytes, after 20 entries.
  tableCut[10] = 0x00, tableCut[11] = 0x04;  // pixels said to follow all 200 entries

  // Run-length data lets a file of a few bytes claim a vast image. The first claims 100 million
  // pixels; the second has just 20,000 but in a single long row, so it tests the limit on a side
  // and not the one on the total.
  BmpFields huge = rle8;
  huge.width = 10000, huge.height = 10000, huge.rle = {0, 1};
  BmpFields wide = rle8;
  wide.width = 20000, wide.height = 1, wide.rle = {0, 1};

  // Each entry also fixes the kind of refusal: Unsupported for layouts that exist but are not
  // decoded, Malformed for contradictory or cut files, TooLarge for those over the limits. The
  // patched bytes are little-endian: FD FF FF FF is a width of -3, and a height of -2^31 has no
  // positive counterpart in 32 bits. The cut to 54 + 12 + 5 bytes keeps the first row whole and
  // leaves the second short. The masks fail for having gaps, being all zero, or reaching above bit
  // 15.
  const Case cases[] = {
      {"empty", {}, BmpStatus::NotBmp},
      {"no BM", {'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0}, BmpStatus::NotBmp},
      {"truncated file header", {'B', 'M', 0, 0, 0, 0}, BmpStatus::Malformed},
      {"unknown header size", patched(buildBmp(spec24(40)), 14, {20, 0, 0, 0}), BmpStatus::Malformed},
      {"truncated information header", cut(spec24(40), 30), BmpStatus::Malformed},
      {"zero width", patched(buildBmp(spec24(40)), 18, {0, 0, 0, 0}), BmpStatus::Malformed},
      {"negative width", patched(buildBmp(spec24(40)), 18, {0xFD, 0xFF, 0xFF, 0xFF}), BmpStatus::Malformed},
      {"height of -2^31", patched(buildBmp(spec24(40)), 22, {0, 0, 0, 0x80}), BmpStatus::Malformed},
      {"7 bits per pixel", patched(buildBmp(spec24(40)), 28, {7, 0}), BmpStatus::Malformed},
      {"2 bits per pixel", patched(buildBmp(spec24(40)), 28, {2, 0}), BmpStatus::Unsupported},
      {"embedded JPEG", patched(buildBmp(spec24(40)), 28, {0, 0, 4, 0, 0, 0}), BmpStatus::Unsupported},
      {"unknown compression", patched(buildBmp(spec24(40)), 30, {9, 0, 0, 0}), BmpStatus::Unsupported},
      {"RLE8 at 4 bits", patched(withRle({0, 1}), 28, {4, 0}), BmpStatus::Malformed},
      {"bit fields at 24 bits", patched(buildBmp(spec24(40)), 30, {3, 0, 0, 0}), BmpStatus::Malformed},
      {"top-down RLE", patched(withRle({0, 1}), 22, {0xFE, 0xFF, 0xFF, 0xFF}), BmpStatus::Malformed},
      {"colour table past the end", tableCut, BmpStatus::Malformed},
      {"pixel data past the end", cut(spec24(40), 54 + 12 + 5), BmpStatus::Malformed},
      {"pixel data offset inside the headers", patched(buildBmp(spec24(40)), 10, {20, 0, 0, 0}), BmpStatus::Malformed},
      {"pixel data offset past the end", patched(buildBmp(spec24(40)), 10, {0xFF, 0xFF, 0, 0}), BmpStatus::Malformed},
      {"RLE code cut off", withRle({1, 3, 2}), BmpStatus::Malformed},
      {"RLE delta cut off", withRle({0, 2, 1}), BmpStatus::Malformed},
      {"RLE absolute run past the end", withRle({0, 5, 1, 2}), BmpStatus::Malformed},
      {"scattered mask", withMasks({0x0F0F, 0x00F0, 0x0001}), BmpStatus::Malformed},
      {"no masks", withMasks({0, 0, 0}), BmpStatus::Malformed},
      {"mask wider than the pixel", withMasks({0x1F0000, 0x07E0, 0x001F}), BmpStatus::Malformed},
      {"10000 x 10000", buildBmp(huge), BmpStatus::TooLarge},
      {"20000 wide", buildBmp(wide), BmpStatus::TooLarge},
  };
  for (const Case& c : cases) {
    Dib dib;
    const BmpResult r = decodeBmp(c.file, dib);
    EXPECT_EQ(r.status, c.status) << c.name << ": " << r.error;
    // A refusal must come with a message, and the image must stay empty even when the fault lies
    // in the pixel data, after the headers have been accepted.
    EXPECT_FALSE(r.ok() || r.error.empty()) << c.name;
    EXPECT_TRUE(dib.image.empty()) << c.name;
  }
}

// The first limit is the longest side and the second the number of pixels, both inclusive. The 3
// by 2 fixture fails on its width of 3 against 2, then on its 6 pixels against 5, and passes at
// exactly 3 and 6.
TEST(GdiBmpDecode, LimitsAreTheCallers) {
  Dib dib;
  EXPECT_EQ(decodeBmp(buildBmp(spec24(40)), dib, BmpLimits{2, 100}).status, BmpStatus::TooLarge);
  EXPECT_EQ(decodeBmp(buildBmp(spec24(40)), dib, BmpLimits{3, 5}).status, BmpStatus::TooLarge);
  EXPECT_TRUE(decodeBmp(buildBmp(spec24(40)), dib, BmpLimits{3, 6}).ok());
}

// The table has one entry, so index 7 has no colour. This is drawn as black and not treated as an
// error, unlike a table that the file cuts short.
TEST(GdiBmpDecode, IndicesPastTheTableAreBlack) {
  BmpFields s;
  s.width = 2, s.height = 1, s.bitsPerPixel = 8, s.colorsUsed = 1, s.palette = {0xFF0000};
  s.rows = {{0, 7}};
  Dib dib;
  ASSERT_TRUE(decodeBmp(buildBmp(s), dib).ok());
  EXPECT_EQ(picture(dib.image), "r#\n");
}

// A repeatable test picture in which each channel follows its own rule, so that swapped channels,
// rows or columns change it. Pixel (1, 2), for example, is red 37, green 106 and blue 22.
Bitmap sample(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(x * 37, y * 53, (x * y * 11) & 0xFF));
  }
  return b;
}

TEST(GdiBmpEncode, TwentyFourBitsRoundTrip) {
  // These widths cover each possible row padding: 1, 2, 3 and 4 pixels need 1, 2, 3 and 0 extra
  // bytes, while 5 and 17 need one.
  for (int w : {1, 2, 3, 4, 5, 17}) {
    const Bitmap b = sample(w, 3);
    Dib dib;
    ASSERT_TRUE(decodeBmp(encodeBmp24(b), dib).ok());
    EXPECT_EQ(dib.bitsPerPixel, 24);
    EXPECT_TRUE(std::equal(b.data(), b.data() + w * 3, dib.image.data())) << w;
  }
}

TEST(GdiBmpEncode, FourBitsUseTheGivenPalette) {
  std::array<ColorRef, 16> palette;
  // Neighbouring entries are 16 apart in both red and green, so a colour a few steps from one
  // entry has a clear nearest match.
  for (int i = 0; i < 16; ++i) palette[i] = rgb(i * 16, 255 - i * 16, (i * 80) & 0xFF);
  Bitmap b(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) b.setPixel(x, y, palette[(x + 5 * y) % 16]);
  }
  // Replaces entry 14 at this pixel with entry 9 moved from blue 208 to 211. No entry equals that
  // colour, so the encoder has to choose the closest one, and the loop below expects entry 9 back
  // exactly.
  b.setPixel(4, 2, rgb(palette[9] & 0xFF, (palette[9] >> 8) & 0xFF, ((palette[9] >> 16) & 0xFF) + 3));  // near entry 9
  const std::vector<uint8_t> file = encodeBmp4(b, palette);
  Dib dib;
  ASSERT_TRUE(decodeBmp(file, dib).ok());
  EXPECT_EQ(dib.bitsPerPixel, 4);
  // The whole table has to come back in its order, including entry 15, which no pixel uses.
  ASSERT_EQ(dib.palette.size(), 16u);
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), dib.palette.begin()));
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const ColorRef expected = (x == 4 && y == 2) ? palette[9] : palette[(x + 5 * y) % 16];
      EXPECT_EQ(dib.image.pixel(x, y), expected) << x << "," << y;
    }
  }
}

// After the round trip the file is deleted, so reading the path that has just worked fails because
// the file is gone. Writing must fail both for a directory that does not exist and for an empty
// bitmap, whose path is usable.
TEST(GdiPng, RoundTripAndFailures) {
  const Bitmap b = sample(13, 7);
  const tavix_test::ScratchDir scratch;
  const std::string path = scratch.path("gdi_png_round_trip.png");
  std::string error;
  ASSERT_TRUE(writePng(b, path, &error)) << error;
  Bitmap back;
  ASSERT_TRUE(readPng(path, back, &error)) << error;
  EXPECT_EQ(back.width(), 13);
  EXPECT_EQ(back.height(), 7);
  EXPECT_TRUE(std::equal(b.data(), b.data() + 13 * 7, back.data()));
  std::remove(path.c_str());
  EXPECT_FALSE(readPng(path, back, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(writePng(b, "/nonexistent-directory/x.png", &error));
  EXPECT_FALSE(writePng(Bitmap(), path, &error));
}

}  // namespace
}  // namespace gdi

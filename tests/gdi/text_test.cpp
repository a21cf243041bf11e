// Fonts and TextOut: face matching through fontconfig, CreateFont sizes,
// text cells in OPAQUE and TRANSPARENT mode, monochrome glyphs.
#include <gtest/gtest.h>

#include <set>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;

// Checks font matching, font measurements and text drawing by building fonts from a LogFont and
// then reading their metrics or inspecting pixels drawn into a small Bitmap. The makeFont helper
// records a failure together with the error text but still returns the null pointer, so tests
// assert the result before going on. The fixture starts from a red bitmap with blue text on a
// white background, so a pixel's colour tells whether it is untouched, cell background or ink. The
// expected names require the Liberation fonts to be installed.
std::shared_ptr<const Font> makeFont(const std::string& face, int32_t height, int32_t width = 0, int32_t weight = FW_NORMAL) {
  LogFont lf;
  lf.faceName = face;
  lf.height = height;
  lf.width = width;
  lf.weight = weight;
  std::string error;
  auto font = Font::create(lf, &error);
  EXPECT_TRUE(font) << error;
  return font;
}

TEST(GdiFontMatch, WindowsFacesComeOutAsTheirMetricTwins) {
  // Two spellings of Arial pin that matching ignores case, and the last row that a twin asked for
  // by its own name stays itself.
  const std::pair<const char*, const char*> cases[] = {
      {"Arial", "Liberation Sans"},
      {"arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Liberation Sans", "Liberation Sans"},
  };
  for (const auto& [asked, got] : cases) {
    auto font = makeFont(asked, 16);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->faceName(), got) << asked;
  }
}

TEST(GdiFontMatch, AMissingFaceFallsBackAndStillDraws) {
  auto font = makeFont("No Such Face Anywhere", 16);
  ASSERT_TRUE(font);
  EXPECT_FALSE(font->faceName().empty());
  // The font has to report the face really chosen, not echo the one requested.
  EXPECT_NE(font->faceName(), "No Such Face Anywhere");
  Bitmap b(60, 20);
  DeviceContext dc(b);
  dc.setFont(font);
  EXPECT_TRUE(dc.textOut(0, 0, "Abc"));
  // No text colour was set, so this relies on a new context writing in black.
  EXPECT_GT(test::countOf(b, kBlack), 10);
}

TEST(GdiFontMatch, BoldAndItalicPickTheirOwnFiles) {
  LogFont lf;
  lf.faceName = "Arial";
  lf.height = 20;
  lf.weight = FW_BOLD;
  lf.italic = true;
  auto font = Font::create(lf);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->faceName(), "Liberation Sans");
  // The face name is the same for the regular and the bold italic cut, so only the file path shows
  // that a separate font file was picked.
  EXPECT_NE(font->filePath().find("BoldItalic"), std::string::npos) << font->filePath();
  EXPECT_EQ(font->metrics().weight, FW_BOLD);
  EXPECT_TRUE(font->metrics().italic);
}

TEST(GdiFontSize, PositiveHeightIsTheCell) {
  for (const char* face : {"Arial", "Times New Roman", "Courier New", "System"}) {
    // A positive height has to be met exactly: for 13, ascent and descent must add up to 13 with
    // no pixel lost to rounding.
    for (int h : {8, 12, 13, 16, 24, 40, 72}) {
      auto font = makeFont(face, h);
      ASSERT_TRUE(font);
      const TextMetrics& m = font->metrics();
      EXPECT_EQ(m.height, h) << face;
      EXPECT_EQ(m.ascent + m.descent, m.height) << face;
      EXPECT_GT(m.internalLeading, 0) << face << " " << h;
    }
  }
}

TEST(GdiFontSize, NegativeHeightIsTheCharacterHeight) {
  for (int h : {10, 16, 30}) {
    auto font = makeFont("Arial", -h);
    ASSERT_TRUE(font);
    // The cell minus its internal leading is the character height, so a request of -16 gives 16
    // here and a cell taller than 16.
    EXPECT_EQ(font->metrics().height - font->metrics().internalLeading, h);
    EXPECT_GT(font->metrics().height, h);
  }
}

TEST(GdiFontSize, ZeroHeightGivesADefaultSize) {
  auto font = makeFont("Arial", 0);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->metrics().height, 16);
}

TEST(GdiFontSize, WidthIsTheAverageCharacterWidth) {
  // A width of 0 leaves the face its natural proportions, which gives the reference for telling
  // narrowed fonts from widened ones.
  const int natural = makeFont("Arial", 20)->metrics().aveCharWidth;
  for (int w : {4, 8, 12, 20}) {
    auto font = makeFont("Arial", 20, w);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->metrics().aveCharWidth, w);
    // The width stretches glyphs sideways only; the cell height asked for must survive it.
    EXPECT_EQ(font->metrics().height, 20);
    // A narrower font writes a narrower line.
    if (w < natural) {
      EXPECT_LT(font->textExtent("Wide words").cx, makeFont("Arial", 20)->textExtent("Wide words").cx);
    }
  }
}

TEST(GdiTextExtent, SumsTheAdvances) {
  auto font = makeFont("Arial", 16);
  // Empty text has no width but still the full cell height.
  EXPECT_EQ(font->textExtent(""), (Size{0, 16}));
  EXPECT_GT(font->textExtent("WW").cx, font->textExtent("ii").cx);
  // Exact doubling means whole-pixel advances and no kerning where the second "abc" follows the
  // first.
  EXPECT_EQ(font->textExtent("abcabc").cx, 2 * font->textExtent("abc").cx);
  auto mono = makeFont("Courier New", 16);
  EXPECT_EQ(mono->textExtent("iiii").cx, mono->textExtent("WWWW").cx);
}

class GdiTextOutTest : public testing::Test {
 protected:
  void SetUp() override {
    font = makeFont("Arial", 20);
    ASSERT_TRUE(font);
    dc.setFont(font);
    dc.setTextColor(kBlue);
    dc.setBkColor(kWhite);
    b.fill(kRed);
    // Discards any area already marked, so that a later takeDirty reports only what the test
    // itself draws.
    dc.takeDirty();
  }
  // Must stay declared before dc, which is constructed on it; members are initialised in
  // declaration order.
  Bitmap b{120, 40};
  DeviceContext dc{b};
  std::shared_ptr<const Font> font;
};

TEST_F(GdiTextOutTest, OpaqueFillsTheCellsAndNothingElse) {
  ASSERT_TRUE(dc.textOut(10, 5, "Hello"));
  const Size extent = dc.textExtent("Hello");
  int ink = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      // The cell is half-open: with a height of 20 drawn at y 5 it covers rows 5 to 24, which
      // matches the exclusive bottom of 25 in the dirty rectangle below.
      const bool inCell = x >= 10 && x < 10 + extent.cx && y >= 5 && y < 5 + extent.cy;
      const ColorRef c = b.pixel(x, y);
      if (inCell) {
        ASSERT_TRUE(c == kWhite || c == kBlue) << x << "," << y;
        ink += c == kBlue;
      } else {
        ASSERT_EQ(c, kRed) << x << "," << y;
      }
    }
  }
  EXPECT_GT(ink, 40);
  EXPECT_EQ(dc.takeDirty(), (Rect{10, 5, 10 + extent.cx, 25}));
}

TEST_F(GdiTextOutTest, TransparentLeavesTheBackgroundBetweenTheLetters) {
  // Draws the same text in the context's initial mode as a reference. Only its blue pixels are
  // used, so its background colour does not matter.
  Bitmap opaque(120, 40, kRed);
  DeviceContext other(opaque);
  other.setFont(font);
  other.setTextColor(kBlue);
  other.textOut(10, 5, "Hello");

  dc.setBkMode(BkMode::Transparent);
  dc.textOut(10, 5, "Hello");
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool inkThere = opaque.pixel(x, y) == kBlue;
      ASSERT_EQ(b.pixel(x, y), inkThere ? kBlue : kRed) << x << "," << y;
    }
  }
}

TEST_F(GdiTextOutTest, GlyphsSitOnTheBaselineInsideTheCell) {
  dc.textOut(0, 10, "H");
  const TextMetrics& m = font->metrics();
  // Start values outside the bitmap: if no ink is found, bottom stays -1 and the baseline check
  // fails.
  int top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (b.pixel(x, y) == kBlue) top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(bottom, 10 + m.ascent - 1);  // H stands on the baseline
  // Allows the glyph to reach one row into the internal leading.
  EXPECT_GE(top, 10 + m.internalLeading - 1);
}

TEST_F(GdiTextOutTest, GlyphsAreMonochrome) {
  dc.textOut(2, 2, "Quick brown fox \xE9\x80");
  std::set<ColorRef> colours;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) colours.insert(b.pixel(x, y));
  }
  // The set must match exactly: red outside the cells, white inside them, blue ink. A smoothed
  // edge would add a blended colour.
  EXPECT_EQ(colours, (std::set<ColorRef>{kRed, kWhite, kBlue}));
}

TEST_F(GdiTextOutTest, BytesAreWindows1252) {
  // 0x80 is the euro sign, not a control character: it has a glyph of its
  // own, unlike the undefined 0x81.
  const Glyph& euro = font->glyph(0x80);
  // The product is positive only if the glyph has both columns and rows.
  EXPECT_GT(euro.width * euro.rows, 0);
  EXPECT_NE(euro.bits, font->glyph(0x81).bits);
  EXPECT_NE(font->glyph(0xE9).bits, font->glyph('e').bits);  // é
}

TEST_F(GdiTextOutTest, UnderlineAndStrikeOutSpanTheText) {
  // Starts from the request of the fixture's font, so that only the two decorations differ.
  LogFont lf = font->request();
  lf.underline = true;
  lf.strikeOut = true;
  auto decorated = Font::create(lf);
  ASSERT_TRUE(decorated);
  dc.setFont(decorated);
  dc.setBkMode(BkMode::Transparent);
  // The space matters: the lines must run through the gap, where no letter leaves ink.
  dc.textOut(5, 5, "a b");
  const int width = decorated->textExtent("a b").cx;
  const int baseline = 5 + decorated->metrics().ascent;
  // Both offsets count from the baseline row, with y growing downwards.
  for (int row : {baseline + decorated->underlineOffset(), baseline + decorated->strikeOutOffset()}) {
    for (int x = 5; x < 5 + width; ++x) EXPECT_EQ(b.pixel(x, row), kBlue) << x << "," << row;
    // Columns 4 and 5 + width lie just outside the text, so neither line may overhang it.
    EXPECT_EQ(b.pixel(4, row), kRed);
    EXPECT_EQ(b.pixel(5 + width, row), kRed);
  }
}

TEST(GdiDefaultFont, TextWorksBeforeAnyFontIsSelected) {
  Bitmap b(100, 30);
  DeviceContext dc(b);
  EXPECT_FALSE(dc.textFace().empty());
  EXPECT_EQ(dc.textMetrics().height, 16);
  EXPECT_TRUE(dc.textOut(0, 0, "System"));
  EXPECT_GT(test::countOf(b, kBlack), 20);
  auto arial = makeFont("Arial", 12);
  // setFont hands back the font selected until then, here the default one.
  const std::shared_ptr<const Font> before = dc.setFont(arial);
  EXPECT_EQ(dc.textFace(), "Liberation Sans");
  // Null selects the default font again and returns the font it replaces.
  EXPECT_EQ(dc.setFont(nullptr), arial);
  EXPECT_EQ(dc.textFace(), before->faceName());
}

}  // namespace
}  // namespace gdi

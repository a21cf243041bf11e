// Coordinates anywhere in the 32-bit range: every primitive finishes fast,
// draws what lands on the bitmap, and tracks what it changed.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kBlack;
using test::kRed;
using test::kWhite;

// The span kMax - kMin is 4294967295, about twice what int32_t holds, so a width or slope worked
// out in 32 bits overflows for a box running from one to the other.
constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;

// Crosses the 16 draw cases with the 5 pens, 80 runs in all. Pixels are not compared here; only
// the time and the bounds of the dirty rectangle are.
TEST(GdiExtremes, EveryPrimitiveFinishesQuickly) {
  struct Case {
    const char* name;
    // Has to be std::function, not a plain function pointer, because the blit cases capture source
    // and dib by reference. Both must outlive the table.
    std::function<void(DeviceContext&)> draw;
  };
  Dib dib;
  dib.image = Bitmap(3, 3, kRed);
  Bitmap source(5, 5, kRed);
  const Case cases[] = {
      {"rectangle", [](DeviceContext& dc) { dc.rectangle(kMin, kMin, kMax, kMax); }},
      {"ellipse", [](DeviceContext& dc) { dc.ellipse(kMin, kMin, kMax, kMax); }},
      {"ellipse off to one side", [](DeviceContext& dc) { dc.ellipse(kMin, -5, kMax, 20); }},
      {"round rectangle", [](DeviceContext& dc) { dc.roundRect(kMin, kMin, kMax, kMax, kMax, kMax); }},
      {"arc", [](DeviceContext& dc) { dc.arc(kMin, kMin, kMax, kMax, kMax, 0, 0, kMin); }},
      {"chord", [](DeviceContext& dc) { dc.chord(kMin, kMin, kMax, 40, kMin, kMax, kMax, kMin); }},
      {"pie", [](DeviceContext& dc) { dc.pie(kMin, kMin, kMax, kMax, kMin, kMin, kMax, kMax); }},
      {"line", [](DeviceContext& dc) { dc.moveTo(kMin, kMin); dc.lineTo(kMax, kMax); }},
      {"line across", [](DeviceContext& dc) { dc.moveTo(kMin, 7); dc.lineTo(kMax, 9); }},
      {"steep line", [](DeviceContext& dc) { dc.moveTo(10, kMin); dc.lineTo(12, kMax); }},
      {"patblt", [](DeviceContext& dc) { dc.patBlt(kMin, kMin, kMax, kMax, PATCOPY); dc.patBlt(kMax, kMax, kMin, kMin, DSTINVERT); }},
      {"bitblt", [&](DeviceContext& dc) { dc.bitBlt(kMin, kMin, kMax, kMax, source, kMin, kMax, SRCCOPY); }},
      {"stretchblt", [&](DeviceContext& dc) { dc.stretchBlt(kMin, kMin, kMax, kMax, source, kMin, kMin, kMax, kMax, SRCCOPY); }},
      {"stretchdibits", [&](DeviceContext& dc) { dc.stretchDIBits(kMax, kMax, kMin, kMin, dib); }},
      {"stretchdibits huge", [&](DeviceContext& dc) { dc.stretchDIBits(kMin, kMin, kMax, kMax, dib); }},
      {"text", [](DeviceContext& dc) { dc.textOut(kMax - 3, kMin, "text"); dc.textOut(kMin, 5, "text"); dc.textOut(-2, -3, "x"); }},
  };
  // One pen for each way an outline can be drawn: thin, styled, wide, as wide as the type allows,
  // and not at all. With width kMax even half the pen pushes an extreme coordinate out of range.
  const Pen pens[] = {{PenStyle::Solid, 1, kBlack}, {PenStyle::DashDot, 1, kBlack}, {PenStyle::Solid, 7, kBlack},
                      {PenStyle::Solid, kMax, kBlack}, {PenStyle::Null, 0, 0}};
  for (const Case& c : cases) {
    for (const Pen& pen : pens) {
      SCOPED_TRACE(testing::Message() << c.name << ", pen " << static_cast<int>(pen.style) << "/" << pen.width);
      // A fresh bitmap and context per run, so no dirty rectangle or current position carries over
      // from the case before.
      Bitmap b(64, 48);
      DeviceContext dc(b);
      dc.setPen(pen);
      dc.setBrush(Brush::hatched(HatchStyle::DiagCross, kRed));
      const auto start = std::chrono::steady_clock::now();
      c.draw(dc);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The bitmap has only 3072 pixels, so two seconds is ample for work clipped to it, while a
      // walk over some four billion coordinates would probably not fit.
      EXPECT_LT(seconds, 2.0);
      const Rect d = dc.takeDirty();
      // Right and bottom are exclusive, hence 64 and 48 are allowed. Empty is fine too, as when a
      // Null pen draws a line.
      EXPECT_TRUE(d.empty() || (d.left >= 0 && d.top >= 0 && d.right <= 64 && d.bottom <= 48));
    }
  }
}

TEST(GdiExtremes, HugeShapesDrawTheirVisiblePart) {
  Bitmap b(32, 24);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  // The bitmap lies deep inside: all brush.
  dc.ellipse(kMin, kMin, kMax, kMax);
  // The outline runs about two billion pixels away, so the default black pen leaves no mark on the
  // 768 pixels.
  EXPECT_EQ(test::countOf(b, kRed), 32 * 24);
  // A rectangle whose top edge crosses the bitmap.
  dc.rectangle(kMin, 10, kMax, kMax);
  // The left, right and bottom edges lie far outside, so row 10 is all that shows of the outline.
  // Row 11 staying red proves it is one pixel deep.
  for (int x = 0; x < 32; ++x) EXPECT_EQ(b.pixel(x, 10), kBlack);
  EXPECT_EQ(b.pixel(5, 11), kRed);
  // A line whose visible part is exactly a diagonal.
  b.fill(kWhite);
  dc.moveTo(-1000000, -1000000);
  dc.lineTo(1000000, 1000000);
  // Both deltas are equal, so each step moves one column and one row and the line passes through
  // (0, 0) to (23, 23). The count then rules out a stray pixel beside it.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(b.pixel(i, i), kBlack) << i;
  EXPECT_EQ(test::countOf(b, kBlack), 24);
}

TEST(GdiDirty, TracksTheChangedRectangleUntilTaken) {
  Bitmap b(100, 80);
  DeviceContext dc(b);
  EXPECT_TRUE(dc.takeDirty().empty());
  dc.rectangle(10, 20, 30, 25);
  dc.moveTo(50, 60);
  dc.lineTo(55, 70);
  // The line stops before (55, 70), so its last pixel is (54, 69) and the exclusive edges come to
  // 55 and 70. dirty() only looks; takeDirty() also resets, which is why the next call returns
  // empty.
  EXPECT_EQ(dc.dirty(), (Rect{10, 20, 55, 70}));
  EXPECT_EQ(dc.takeDirty(), (Rect{10, 20, 55, 70}));
  EXPECT_TRUE(dc.takeDirty().empty());
  dc.ellipse(-50, -50, 10, 10);
  // The box starts at -50, but only the part on the bitmap is recorded.
  EXPECT_EQ(dc.takeDirty().left, 0);
  dc.patBlt(0, 0, 100, 80, WHITENESS);
  EXPECT_EQ(dc.takeDirty(), (Rect{0, 0, 100, 80}));
  dc.setPen({PenStyle::Null, 0, 0});
  dc.setBrush(Brush::null());
  dc.rectangle(1, 1, 50, 50);
  // With neither pen nor brush the rectangle changes no pixel, so nothing may be recorded.
  EXPECT_TRUE(dc.takeDirty().empty());
}

TEST(GdiExtremes, EmptyBitmapIsHarmless) {
  Bitmap b;
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  dc.rectangle(0, 0, 10, 10);
  dc.ellipse(0, 0, 10, 10);
  dc.lineTo(10, 10);
  dc.textOut(0, 0, "x");
  dc.patBlt(0, 0, 5, 5, PATCOPY);
  // Without pixels every seed lies outside, so the fill must report failure.
  EXPECT_FALSE(dc.floodFill(0, 0, kBlack));
  EXPECT_TRUE(dc.takeDirty().empty());
}

}  // namespace
}  // namespace gdi

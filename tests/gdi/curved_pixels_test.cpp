// Arcs, chords and pies pinned pixel for pixel: every box, radial pair, pen
// and brush of the tables below is drawn on a patterned bitmap, and each
// shape kind and drawing state gives one hash of all the pixels and changed
// rectangles. The hashes were taken from the renderer before its row loop
// was reworked for speed, so any pixel that moves shows up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kBlack;
using test::kBlue;
using test::kCyan;
using test::kGreen;
using test::kMagenta;
using test::kRed;
using test::kYellow;

constexpr int kW = 48, kH = 40;

struct Box {
  int32_t left, top, right, bottom;
  int32_t reach;  // how far from the centre the radial points lie, per unit of direction
};

// Sizes from one pixel up, odd and even, reversed corners, and boxes that
// run off each side of the bitmap.
constexpr Box kBoxes[] = {
    {4, 4, 44, 36, 9},      {5, 3, 30, 38, 1},     {44, 36, 4, 4, 40},   {10, 6, 11, 30, 3},
    {3, 20, 45, 21, 2},     {8, 8, 9, 9, 1},       {8, 8, 10, 9, 1},     {8, 8, 10, 10, 1},
    {20, 12, 23, 15, 1},    {12, 9, 19, 13, 2},    {-20, -10, 30, 25, 6}, {20, 15, 71, 60, 5},
    {0, 0, kW, kH, 100},    {-90, -8, 40, 150, 300},                     {7, 7, 7, 30, 3},
};

// Sixteen directions: the axes, the diagonals and one inside each half-octant.
constexpr int32_t kDirections[16][2] = {
    {1, 0},  {5, -2},  {1, -1},  {2, -5}, {0, -1}, {-2, -5}, {-1, -1}, {-5, -2},
    {-1, 0}, {-5, 2},  {-1, 1},  {-2, 5}, {0, 1},  {2, 5},   {1, 1},   {5, 2},
};
// How many sixteenths of a turn the end lies from the start: none (the whole
// ellipse), a little, about a quarter, under, at and over a half, nearly all.
constexpr int kSweeps[] = {0, 1, 3, 5, 8, 11, 15};

enum class Kind { Arc, Chord, Pie };

struct State {
  const char* name;
  Pen pen;
  Brush brush;
  BkMode bkMode;
  ColorRef bkColor;
  Rop2 rop2;
};

constexpr Pen kThin{PenStyle::Solid, 1, kBlack};
const State kStates[] = {
    {"thin solid pen", kThin, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"thin pen of width 0", {PenStyle::Solid, 0, kBlue}, Brush::solid(kYellow), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"thin pen, null brush", kThin, Brush::null(), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"thin pen, hatched brush", {PenStyle::Solid, 1, kBlue}, Brush::hatched(HatchStyle::DiagCross, kGreen),
     BkMode::Opaque, kYellow, Rop2::CopyPen},
    {"thin pen, transparent hatch", kThin, Brush::hatched(HatchStyle::Cross, kRed), BkMode::Transparent, kYellow,
     Rop2::CopyPen},
    {"thin pen, R2_NOT", kThin, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::Not},
    {"thin pen, R2_XORPEN", {PenStyle::Solid, 1, kCyan}, Brush::solid(kMagenta), BkMode::Opaque, kGreen, Rop2::XorPen},
    {"thin pen, R2_NOP", kThin, Brush::hatched(HatchStyle::Vertical, kRed), BkMode::Opaque, kGreen, Rop2::Nop},
    {"null pen", {PenStyle::Null, 1, kBlack}, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"null pen, hatched brush", {PenStyle::Null, 0, 0}, Brush::hatched(HatchStyle::FDiagonal, kBlue), BkMode::Opaque,
     kYellow, Rop2::CopyPen},
    {"dotted pen", {PenStyle::Dot, 1, kBlack}, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"dashed pen, transparent", {PenStyle::Dash, 1, kBlue}, Brush::solid(kRed), BkMode::Transparent, kGreen,
     Rop2::CopyPen},
    {"dash-dot pen, R2_MASKPEN", {PenStyle::DashDot, 1, kCyan}, Brush::solid(kRed), BkMode::Opaque, kYellow,
     Rop2::MaskPen},
    {"dash-dot-dot pen, null brush", {PenStyle::DashDotDot, 1, kBlack}, Brush::null(), BkMode::Opaque, kGreen,
     Rop2::CopyPen},
    {"pen of width 2", {PenStyle::Solid, 2, kBlack}, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::CopyPen},
    {"dashed pen of width 3", {PenStyle::Dash, 3, kBlue}, Brush::hatched(HatchStyle::BDiagonal, kRed), BkMode::Opaque,
     kYellow, Rop2::CopyPen},
    {"pen of width 5, R2_NOT", {PenStyle::Solid, 5, kBlack}, Brush::solid(kRed), BkMode::Opaque, kGreen, Rop2::Not},
    {"pen of width 6, null brush", {PenStyle::Solid, 6, kMagenta}, Brush::null(), BkMode::Opaque, kGreen,
     Rop2::CopyPen},
};

struct Hasher {
  uint64_t value = 0xcbf29ce484222325ull;  // FNV-1a, a word at a time
  void add(uint32_t v) {
    value ^= v;
    value *= 0x100000001b3ull;
  }
};

void drawOne(DeviceContext& dc, Kind kind, const Box& b, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
  switch (kind) {
    case Kind::Arc: dc.arc(b.left, b.top, b.right, b.bottom, sx, sy, ex, ey); break;
    case Kind::Chord: dc.chord(b.left, b.top, b.right, b.bottom, sx, sy, ex, ey); break;
    case Kind::Pie: dc.pie(b.left, b.top, b.right, b.bottom, sx, sy, ex, ey); break;
  }
}

// Every box with every radial pair, each on the patterned bitmap afresh, by
// one context as a program would draw them.
uint64_t hashOf(Kind kind, const State& state) {
  Bitmap background(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) background.setPixel(x, y, rgb(x * 5, y * 6, (x * y) & 0xFF));
  }
  Bitmap bitmap(kW, kH);
  DeviceContext dc(bitmap);
  dc.setPen(state.pen);
  dc.setBrush(state.brush);
  dc.setBkMode(state.bkMode);
  dc.setBkColor(state.bkColor);
  dc.setRop2(state.rop2);
  Hasher h;
  const uint32_t* const from = background.data();
  uint32_t* const pixels = bitmap.data();
  auto draw = [&](const Box& b, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    std::copy(from, from + kW * kH, pixels);
    drawOne(dc, kind, b, sx, sy, ex, ey);
    const Rect d = dc.takeDirty();
    for (int32_t v : {d.left, d.top, d.right, d.bottom}) h.add(static_cast<uint32_t>(v));
    for (int i = 0; i < kW * kH; ++i) h.add(pixels[i]);
  };
  for (const Box& b : kBoxes) {
    const int32_t cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    auto point = [&](int i, int32_t& x, int32_t& y) {
      x = cx + b.reach * kDirections[i % 16][0];
      y = cy + b.reach * kDirections[i % 16][1];
    };
    for (int start = 0; start < 16; ++start) {
      for (int sweep : kSweeps) {
        int32_t sx, sy, ex, ey;
        point(start, sx, sy);
        point(start + sweep, ex, ey);
        draw(b, sx, sy, ex, ey);
      }
    }
    // Radial points at the centre, which stand for the direction of the x axis.
    draw(b, cx, cy, cx, b.top);
    draw(b, cx - 3, cy + 1, cx, cy);
  }
  return h.value;
}

struct Golden {
  Kind kind;
  const char* state;
  uint64_t hash;
};

const Golden kGolden[] = {
#include "tests/gdi/curved_pixels_golden.inc"
};

const State* stateNamed(const std::string& name) {
  for (const State& s : kStates) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Every state of the kind is pinned and draws as it did.
void expectAsBefore(Kind kind, const char* name) {
  size_t pinned = 0;
  for (const Golden& g : kGolden) {
    if (g.kind != kind) continue;
    ++pinned;
    const State* state = stateNamed(g.state);
    ASSERT_NE(state, nullptr) << g.state;
    const uint64_t actual = hashOf(kind, *state);
    EXPECT_EQ(actual, g.hash) << name << ", " << g.state << ": 0x" << std::hex << actual;
  }
  EXPECT_EQ(pinned, std::size(kStates));
}

TEST(GdiCurvedPixels, ArcsDrawAsBefore) { expectAsBefore(Kind::Arc, "arc"); }
TEST(GdiCurvedPixels, ChordsDrawAsBefore) { expectAsBefore(Kind::Chord, "chord"); }
TEST(GdiCurvedPixels, PiesDrawAsBefore) { expectAsBefore(Kind::Pie, "pie"); }

}  // namespace
}  // namespace gdi

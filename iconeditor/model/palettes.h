#pragma once
// The colour tables of the icon editor: the drawing palette (the order of the
// on-screen palette and of drawing colour indexes), the colour table the
// editor puts into every image block it builds, and the table a 4-bit
// conversion of a display bitmap produces.
#include <array>
#include <cstdint>

#include "gdi/types.h"

namespace icon {

// One colour-table entry as stored on disk: blue, green, red, 0.
struct RgbQuad {
  uint8_t blue = 0, green = 0, red = 0, reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};
using ColorTable = std::array<RgbQuad, 16>;

constexpr RgbQuad QuadOf(gdi::ColorRef c) { return {gdi::blueOf(c), gdi::greenOf(c), gdi::redOf(c), 0}; }
constexpr gdi::ColorRef ColorOf(RgbQuad q) { return gdi::rgb(q.red, q.green, q.blue); }

// Drawing colour indexes: 0..15 into DrawPalette, and the two mask kinds.
inline constexpr int ScreenColor = -1;
inline constexpr int InverseColor = -2;

extern const std::array<gdi::ColorRef, 16> DrawPalette;

// Dark grey at 7, light grey at 8: the reverse of the usual 16-colour order,
// which is why library records carry a grey-order flag.
extern const ColorTable DefaultColorTable;

// The usual 16-colour order (light grey at 7, dark grey at 8): the table a
// 4-bit read of a display bitmap fills in, and so the one every image block
// written from the editor carries.
extern const ColorTable DibColorTable;

}  // namespace icon

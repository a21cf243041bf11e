#pragma once
// Raster operations: ROP2 for pens and brushes, ROP3 for blits. The values
// are the ones GDI uses, so callers can pass script constants through.
#include <cstdint>

namespace gdi {

// Binary raster operations (SetROP2). The code minus one is the truth table
// of the result bit, indexed by pen bit * 2 + destination bit.
enum class Rop2 : int32_t {
  Black = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5, Not = 6, XorPen = 7, NotMaskPen = 8,
  MaskPen = 9, NotXorPen = 10, Nop = 11, MergeNotPen = 12, CopyPen = 13, MergePenNot = 14, MergePen = 15, White = 16,
};

// Ternary raster operations (BitBlt, StretchBlt, PatBlt). Bits 16 to 23 are
// the truth table of the result bit, indexed by pattern * 4 + source * 2 +
// destination.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t SRCERASE = 0x00440328;
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t NOTSRCERASE = 0x001100A6;
constexpr uint32_t MERGECOPY = 0x00C000CA;
constexpr uint32_t MERGEPAINT = 0x00BB0226;
constexpr uint32_t PATCOPY = 0x00F00021;
constexpr uint32_t PATPAINT = 0x00FB0A09;
constexpr uint32_t PATINVERT = 0x005A0049;
constexpr uint32_t DSTINVERT = 0x00550009;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

constexpr uint8_t rop3Code(uint32_t rop) { return static_cast<uint8_t>(rop >> 16); }
constexpr bool rop3UsesSource(uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
constexpr bool rop3UsesPattern(uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// Background modes (SetBkMode) and stretch modes (SetStretchBltMode).
enum class BkMode : int32_t { Transparent = 1, Opaque = 2 };
enum class StretchMode : int32_t { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3, Halftone = 4 };

}  // namespace gdi

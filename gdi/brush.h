#pragma once
// Brushes: the interior of shapes, flood fills and pattern blits.
#include <cstdint>

#include "gdi/types.h"

namespace gdi {

// The values are BS_SOLID, BS_NULL and BS_HATCHED.
enum class BrushStyle : int32_t { Solid = 0, Null = 1, Hatched = 2 };

// The values are the HS_* constants scripts pass on unchanged.
enum class HatchStyle : int32_t { Horizontal = 0, Vertical = 1, FDiagonal = 2, BDiagonal = 3, Cross = 4, DiagCross = 5 };

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  ColorRef color = rgb(255, 255, 255);
  HatchStyle hatch = HatchStyle::Horizontal;  // only for Hatched

  static Brush solid(ColorRef c) { return {BrushStyle::Solid, c, HatchStyle::Horizontal}; }
  static Brush null() { return {BrushStyle::Null, 0, HatchStyle::Horizontal}; }
  static Brush hatched(HatchStyle h, ColorRef c) { return {BrushStyle::Hatched, c, h}; }
  friend bool operator==(const Brush&, const Brush&) = default;
};

// The 8 x 8 hatch pattern, one byte a row, the high bit the leftmost pixel;
// the pattern is aligned to the bitmap's origin. A set bit is drawn in the
// brush colour, a clear one is background. Out-of-range styles give the
// horizontal pattern.
uint8_t hatchRowBits(HatchStyle style, int32_t y);

}  // namespace gdi

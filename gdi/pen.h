#pragma once
// Pens: the outline of shapes and lines.
#include <cstdint>

#include "gdi/types.h"

namespace gdi {

// The values are the PS_* constants scripts pass on unchanged.
enum class PenStyle : int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int32_t width = 0;  // 0 and 1 draw one pixel wide; a styled pen wider than 1 draws solid
  ColorRef color = rgb(0, 0, 0);
  friend bool operator==(const Pen&, const Pen&) = default;
};

}  // namespace gdi

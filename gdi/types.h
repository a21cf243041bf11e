#pragma once
// Value types of the raster engine. COLORREF is 0x00bbggrr at the interface,
// as GDI takes it; pixels are stored 0xFFrrggbb (the layout of a 32-bit
// QImage and of PNG rows after a byte swap).
#include <cstdint>

namespace gdi {

using ColorRef = uint32_t;

constexpr ColorRef rgb(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}
constexpr uint8_t redOf(ColorRef c) { return c & 0xFF; }
constexpr uint8_t greenOf(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr uint8_t blueOf(ColorRef c) { return (c >> 16) & 0xFF; }

// Stored pixel of a colour, and back.
constexpr uint32_t toPixel(ColorRef c) {
  return 0xFF000000u | (static_cast<uint32_t>(redOf(c)) << 16) | (static_cast<uint32_t>(greenOf(c)) << 8) | blueOf(c);
}
constexpr ColorRef toColorRef(uint32_t pixel) {
  return rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

struct Point {
  int32_t x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Right and bottom edges excluded, as GDI rectangles are.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int64_t width() const { return static_cast<int64_t>(right) - left; }
  int64_t height() const { return static_cast<int64_t>(bottom) - top; }
  bool empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int32_t cx = 0, cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace gdi

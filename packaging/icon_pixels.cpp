/*
 * Looks up each pixel's palette colour and joins it with its mask bit to give one ARGB value.
 */
#include "packaging/icon_pixels.h"

namespace packaging {

std::vector<uint32_t> iconToArgb(const uint8_t* image) {
  const uint8_t* table = image + 40;
  const uint8_t* colour = table + 64;
  const uint8_t* mask = colour + 512;
  std::vector<uint32_t> out(32 * 32);
  for (int row = 0; row < 32; ++row) {
    int y = 31 - row;  // bottom row first
    for (int x = 0; x < 32; ++x) {
      uint8_t pair = colour[row * 16 + x / 2];
      // Two pixels share a byte, the left one in the high half: x = 5 reads the low half of byte
      // 2.
      uint8_t index = (x & 1) ? (pair & 0x0F) : (pair >> 4);
      bool transparent = (mask[row * 4 + x / 8] >> (7 - x % 8)) & 1;
      const uint8_t* q = table + index * 4;  // blue, green, red, 0
      uint32_t rgb = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
      // A set mask bit over a colour other than black leaves the pixel opaque.
      out[y * 32 + x] = transparent && rgb == 0 ? 0 : (0xFF000000u | rgb);
    }
  }
  return out;
}

}  // namespace packaging

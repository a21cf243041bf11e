#pragma once
// Builds BMP file images for the decoder tests: any header size, depth and
// compression, with the pixel rows given as raw bytes (padding is added).
#include <cstdint>
#include <optional>
#include <vector>

namespace gdi::test {

struct BmpFields {
  uint32_t headerSize = 40;
  int32_t width = 0, height = 0;  // negative height: top-down
  uint16_t bitsPerPixel = 24;
  uint32_t compression = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB each
  uint32_t colorsUsed = 0;
  std::optional<std::vector<uint32_t>> masks;  // red, green, blue (and alpha)
  std::vector<std::vector<uint8_t>> rows;      // file order, unpadded (RGB/BITFIELDS)
  std::vector<uint8_t> rle;                    // the whole pixel data of an RLE file
  uint32_t gapBeforePixels = 0;                // extra bytes between table and pixels
};

std::vector<uint8_t> buildBmp(const BmpFields& params);

}  // namespace gdi::test

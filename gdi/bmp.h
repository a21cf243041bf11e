#pragma once
// BMP files: decoding every layout GDI draws, from a file image in memory,
// and encoding 4-bit and 24-bit files. Every offset and count read from the
// file is bounded; a malformed file is rejected with a reason.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/types.h"

namespace gdi {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

// What the headers say, checked for consistency but not yet decoded.
struct BmpInfo {
  uint32_t headerSize = 0;  // 12 (core), 40, 52, 56, 64, 108 or 124
  int32_t width = 0;
  int32_t height = 0;       // always positive; see topDown
  bool topDown = false;
  int32_t bitsPerPixel = 0;
  uint32_t compression = BI_RGB;
  uint32_t pixelOffset = 0;  // bfOffBits
  uint32_t paletteOffset = 0;
  uint32_t paletteEntries = 0;
  uint32_t paletteEntrySize = 4;  // 3 in core files
  std::array<uint32_t, 4> masks{};  // red, green, blue, alpha for 16/32-bit
};

enum class BmpStatus {
  Ok,
  NotBmp,       // does not begin with "BM"
  Malformed,    // truncated, inconsistent, out of range
  Unsupported,  // a valid layout this decoder does not draw (JPEG, PNG, 2 or 64 bits)
  TooLarge,     // over the decoding limit
};

struct BmpLimits {
  int64_t maxSide = 16384;
  int64_t maxPixels = int64_t{64} << 20;  // 256 MB of 32-bit pixels
};

// A decoded BMP: top-down 32-bit pixels, whatever the file's layout.
struct Dib {
  Bitmap image;
  int32_t bitsPerPixel = 0;
  uint32_t compression = BI_RGB;
  std::vector<ColorRef> palette;
  int32_t width() const { return image.width(); }
  int32_t height() const { return image.height(); }
};

struct BmpResult {
  BmpStatus status = BmpStatus::Ok;
  std::string error;  // empty when Ok
  bool ok() const { return status == BmpStatus::Ok; }
};

BmpResult readBmpInfo(std::span<const uint8_t> file, BmpInfo& info);
BmpResult decodeBmp(std::span<const uint8_t> file, Dib& out, const BmpLimits& limits = {});

// Bottom-up files with a 40-byte header. The 4-bit encoder maps each pixel
// to the nearest palette entry.
std::vector<uint8_t> encodeBmp4(const Bitmap& image, const std::array<ColorRef, 16>& palette);
std::vector<uint8_t> encodeBmp24(const Bitmap& image);

}  // namespace gdi

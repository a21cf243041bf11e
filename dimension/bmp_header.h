#pragma once
// The three numbers dimension reports, taken from a BMP file's headers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dimension {

// The file header (14), the info header (40) and a 256-entry colour table:
// what is read, and the least a file must hold.
constexpr size_t kHeaderBytes = 14 + 40 + 256 * 4;
using HeaderBytes = std::array<uint8_t, kHeaderBytes>;

struct BmpDimensions {
  int16_t bitCount = 0;
  int16_t height = 0;  // negative for a bitmap stored top-down
  int16_t width = 0;
};

// biBitCount, biHeight and biWidth, the low 16 bits of each as a signed
// number. Neither the "BM" signature nor the header size is checked, so any
// file long enough gives the numbers that stand at those places.
BmpDimensions dimensionsOf(const HeaderBytes& header);

// "bits\r\nheight\r\nwidth\r\n", the clipboard text.
std::string reportText(const BmpDimensions& d);

}  // namespace dimension

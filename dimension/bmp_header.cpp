/*
 * Picks three numbers out of raw BMP header bytes and formats them as text, without judging
 * whether they make sense.
 */
#include "dimension/bmp_header.h"

#include "base/little_endian.h"

namespace dimension {
namespace {

constexpr size_t kWidthAt = 18;     // biWidth, 32 bits
constexpr size_t kHeightAt = 22;    // biHeight, 32 bits
constexpr size_t kBitCountAt = 28;  // biBitCount, 16 bits

// Little-endian order puts the low word first, so a 32-bit width of 70000 reads as 4464 and a
// height of 40000 as -25536.
int16_t lowWordAt(const HeaderBytes& h, size_t at) {
  return static_cast<int16_t>(base::le::get16(h.data() + at));
}

}  // namespace

BmpDimensions dimensionsOf(const HeaderBytes& header) {
  return {lowWordAt(header, kBitCountAt), lowWordAt(header, kHeightAt), lowWordAt(header, kWidthAt)};
}

std::string reportText(const BmpDimensions& d) {
  return std::to_string(d.bitCount) + "\r\n" + std::to_string(d.height) + "\r\n" + std::to_string(d.width) + "\r\n";
}

}  // namespace dimension

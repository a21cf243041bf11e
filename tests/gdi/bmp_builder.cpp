/*
 * Writes a BMP file image front to back into one byte vector, taking the fields as given without
 * checking them, so that tests can also describe files a decoder must refuse. Numbers are appended
 * with the low byte first. The file size and pixel offset start as zeros and are overwritten once
 * the length of the vector gives their values: the offset after the colour table and gap but
 * before the pixels, the size at the very end.
 */
#include "tests/gdi/bmp_builder.h"

namespace gdi::test {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// Overwrites four bytes that must already exist; it does not grow the vector.
void set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

std::vector<uint8_t> buildBmp(const BmpFields& s) {
  std::vector<uint8_t> out = {'B', 'M'};
  put32(out, 0);  // size, set below
  put32(out, 0);
  put32(out, 0);  // pixel offset, set below
  put32(out, s.headerSize);
  // The 12-byte header has 16-bit dimensions and ends after the depth, so compression, colour
  // count and masks are ignored for it.
  if (s.headerSize == 12) {
    put16(out, static_cast<uint32_t>(s.width));
    put16(out, static_cast<uint32_t>(s.height));
    put16(out, 1);
    put16(out, s.bitsPerPixel);
  } else {
    put32(out, static_cast<uint32_t>(s.width));
    put32(out, static_cast<uint32_t>(s.height));
    put16(out, 1);
    put16(out, s.bitsPerPixel);
    put32(out, s.compression);
    put32(out, 0);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, s.colorsUsed);
    put32(out, 0);
    // Masks sit inside the longer headers, after the 40-byte one.
    const std::vector<uint32_t> masks = s.masks.value_or(std::vector<uint32_t>{});
    size_t written = 0;
    // Fills the header up to its stated size, with zeros once the masks run out. A 40-byte header
    // is already complete here and skips the loop.
    while (out.size() < 14 + s.headerSize) {
      put32(out, written < masks.size() ? masks[written] : 0);
      ++written;
    }
    // With the 40-byte header the masks follow it as three extra words. An empty list that is
    // present still writes three zeros.
    if (s.headerSize == 40 && s.masks) {
      for (size_t i = 0; i < 3; ++i) put32(out, i < masks.size() ? masks[i] : 0);
    }
  }
  for (uint32_t c : s.palette) {
    out.push_back(c & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back((c >> 16) & 0xFF);
    // Colour table entries take three bytes after the 12-byte header and four after the others.
    if (s.headerSize != 12) out.push_back(0);
  }
  out.resize(out.size() + s.gapBeforePixels, 0xEE);
  set32(out, 10, static_cast<uint32_t>(out.size()));
  if (!s.rle.empty()) {
    out.insert(out.end(), s.rle.begin(), s.rle.end());
  } else {
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, which gives a
    // stride of 12 for 9 bytes of data.
    const size_t stride = (static_cast<size_t>(s.width < 0 ? -s.width : s.width) * s.bitsPerPixel + 31) / 32 * 4;
    for (const auto& row : s.rows) {
      std::vector<uint8_t> padded = row;
      padded.resize(stride, 0);
      out.insert(out.end(), padded.begin(), padded.end());
    }
  }
  set32(out, 2, static_cast<uint32_t>(out.size()));
  return out;
}

}  // namespace gdi::test

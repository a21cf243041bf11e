// BMP encoding: bottom-up files with the 40-byte information header.
#include <limits>

#include "base/little_endian.h"
#include "gdi/bmp.h"

namespace gdi {

namespace {

using base::le::append16;
using base::le::append32;

// Builds the 14-byte file header and 40-byte information header that both encoders start from; the
// caller must then append exactly paletteEntries four-byte entries and the rows. The height is
// written positive, which tells readers that the bottom row comes first.
std::vector<uint8_t> headers(const Bitmap& image, int bitsPerPixel, uint32_t paletteEntries) {
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
  // = 4 words, so 16 bytes.
  const uint32_t stride = (static_cast<uint32_t>(image.width()) * bitsPerPixel + 31) / 32 * 4;
  const uint32_t imageSize = stride * static_cast<uint32_t>(image.height());
  // Pixels start after the headers and palette: 54 bytes with no palette, 118 with 16 entries.
  const uint32_t offset = 14 + 40 + paletteEntries * 4;
  std::vector<uint8_t> out;
  out.reserve(offset + imageSize);
  out.push_back('B');
  out.push_back('M');
  append32(out, offset + imageSize);
  append32(out, 0);
  append32(out, offset);
  append32(out, 40);
  append32(out, static_cast<uint32_t>(image.width()));
  append32(out, static_cast<uint32_t>(image.height()));
  append16(out, 1);
  append16(out, static_cast<uint16_t>(bitsPerPixel));
  append32(out, BI_RGB);
  append32(out, imageSize);
  append32(out, 3780);  // 96 dpi
  append32(out, 3780);
  append32(out, paletteEntries);
  append32(out, 0);
  return out;
}

int distance(ColorRef a, ColorRef b) {
  const int dr = redOf(a) - redOf(b), dg = greenOf(a) - greenOf(b), db = blueOf(a) - blueOf(b);
  return dr * dr + dg * dg + db * db;
}

uint8_t nearest(const std::array<ColorRef, 16>& palette, ColorRef c) {
  int best = 0, bestDistance = std::numeric_limits<int>::max();
  for (int i = 0; i < 16; ++i) {
    const int d = distance(palette[i], c);
    // The strict comparison lets the lowest index win a tie, so duplicate palette colours resolve
    // to the first.
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

std::vector<uint8_t> encodeBmp4(const Bitmap& image, const std::array<ColorRef, 16>& palette) {
  std::vector<uint8_t> out = headers(image, 4, 16);
  // Little-endian output makes each entry blue, green, red, zero.
  for (ColorRef c : palette) append32(out, (static_cast<uint32_t>(blueOf(c))) | (greenOf(c) << 8) | (redOf(c) << 16));
  // Must agree with the stride in headers(), or the declared sizes and row positions no longer
  // match the data.
  const size_t stride = (static_cast<size_t>(image.width()) * 4 + 31) / 32 * 4;
  for (int y = image.height() - 1; y >= 0; --y) {
    const size_t start = out.size();
    out.resize(start + stride, 0);
    const uint32_t* row = image.row(y);
    uint32_t lastPixel = 0;
    uint8_t lastIndex = nearest(palette, toColorRef(row[0]));
    for (int x = 0; x < image.width(); ++x) {
      // Runs of equal pixels reuse the last palette search. The x == 0 test is needed because the
      // initial lastPixel of 0 may equal a real pixel.
      if (x == 0 || row[x] != lastPixel) lastPixel = row[x], lastIndex = nearest(palette, toColorRef(row[x]));
      // The even pixel takes the high nibble: indices 3 and 10 pack to 0x3A. The OR relies on
      // resize() having zeroed the row.
      out[start + x / 2] |= (x & 1) ? lastIndex : static_cast<uint8_t>(lastIndex << 4);
    }
  }
  return out;
}

std::vector<uint8_t> encodeBmp24(const Bitmap& image) {
  std::vector<uint8_t> out = headers(image, 24, 0);
  const size_t stride = (static_cast<size_t>(image.width()) * 24 + 31) / 32 * 4;
  for (int y = image.height() - 1; y >= 0; --y) {
    const size_t start = out.size();
    out.resize(start + stride, 0);
    const uint32_t* row = image.row(y);
    for (int x = 0; x < image.width(); ++x) {
      // The low three bytes go out lowest first and the top byte is dropped; padding keeps the
      // zeros from resize().
      out[start + 3 * x] = row[x] & 0xFF;
      out[start + 3 * x + 1] = (row[x] >> 8) & 0xFF;
      out[start + 3 * x + 2] = (row[x] >> 16) & 0xFF;
    }
  }
  return out;
}

}  // namespace gdi

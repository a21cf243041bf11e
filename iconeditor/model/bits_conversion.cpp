/*
 * Converts icons between packed disk bits and an image with one colour and one mask value per
 * pixel. Both directions share the same layout: rows stored bottom first, two pixels to a colour
 * byte and eight to a mask byte, leftmost in the high bits. Reading uses the colour table stored
 * with the icon, while writing replaces it with the fixed one.
 */
#include "iconeditor/model/bits_conversion.h"

#include <array>
#include <cstdint>

#include "iconeditor/model/palettes.h"

namespace icon {

namespace {

constexpr int kColorRowBytes = 16;  // 32 pixels at 4 bits
constexpr int kMaskRowBytes = 4;    // 32 pixels at 1 bit
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);

// Left squared, since only the order matters; the largest value, 3 * 255 * 255 = 195075, fits an
// int.
int squaredDistance(gdi::ColorRef a, RgbQuad b) {
  int dr = gdi::redOf(a) - b.red, dg = gdi::greenOf(a) - b.green, db = gdi::blueOf(a) - b.blue;
  return dr * dr + dg * dg + db * db;
}

uint8_t nearestIndex(const ColorTable& table, gdi::ColorRef c) {
  int best = 0;
  int bestDistance = squaredDistance(c, table[0]);
  for (int i = 1; i < 16 && bestDistance != 0; ++i) {
    int d = squaredDistance(c, table[i]);
    // The strict comparison gives a tie to the lower index.
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

// Row y counted from the top; the blocks store the bottom row first.
int storedRow(int y) { return kIconSize - 1 - y; }

}  // namespace

void BitsToBitmaps(const IconWorkspace& workspace, IconImage& image) {
  std::array<gdi::ColorRef, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = ColorOf(workspace.header.colors[i]);
  const uint8_t* color = workspace.bits.colorBits();
  const uint8_t* mask = workspace.bits.maskBits();
  for (int y = 0; y < kIconSize; ++y) {
    const uint8_t* colorRow = color + storedRow(y) * kColorRowBytes;
    const uint8_t* maskRow = mask + storedRow(y) * kMaskRowBytes;
    for (int x = 0; x < kIconSize; ++x) {
      uint8_t pair = colorRow[x / 2];
      int index = (x % 2 == 0) ? pair >> 4 : pair & 0x0F;
      image.setColor(x, y, colors[index]);
      // For x = 9 this takes byte 1 and shifts by 6, the second bit from the left.
      image.setMaskWhite(x, y, (maskRow[x / 8] >> (7 - x % 8)) & 1);
    }
  }
}

void BitmapsToBits(IconWorkspace& workspace, const IconImage& image) {
  ResetIconHeader(workspace.header);
  workspace.header.colors = DibColorTable;
  uint8_t* color = workspace.bits.colorBits();
  uint8_t* mask = workspace.bits.maskBits();
  // Neighbouring pixels mostly share a colour: remember the last one looked up.
  gdi::ColorRef lastColor = ColorOf(DibColorTable[0]);
  // Must match lastColor: entry 0's colour is returned without a search, so the starting pair has
  // to be true.
  uint8_t lastIndex = 0;
  auto lookup = [&](gdi::ColorRef c) {
    if (c != lastColor) {
      lastColor = c;
      lastIndex = nearestIndex(DibColorTable, c);
    }
    return lastIndex;
  };
  for (int y = 0; y < kIconSize; ++y) {
    uint8_t* colorRow = color + storedRow(y) * kColorRowBytes;
    uint8_t* maskRow = mask + storedRow(y) * kMaskRowBytes;
    for (int i = 0; i < kColorRowBytes; ++i) {
      colorRow[i] = static_cast<uint8_t>(lookup(image.color(2 * i, y)) << 4 | lookup(image.color(2 * i + 1, y)));
    }
    for (int i = 0; i < kMaskRowBytes; ++i) {
      uint8_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        // Only exact white sets a bit; any other mask value is stored as 0.
        if (image.mask(8 * i + bit, y) == kWhite) byte |= static_cast<uint8_t>(0x80 >> bit);
      }
      maskRow[i] = byte;
    }
  }
}

}  // namespace icon

#include "shell/art/shell_icon.h"

#include <algorithm>

#include "base/little_endian.h"
#include "gdi/bmp.h"
#include "shell/art/art_canvas.h"

namespace shellart {
namespace {

constexpr int kSize = 32;
constexpr size_t kFileHeader = 14;  // the BMP file header an icon image leaves out

// A little window of the shell: title bar and a row of tool buttons.
gdi::Bitmap drawIcon() {
  gdi::Bitmap image(kSize, kSize, kVgaPalette[6]);
  Canvas c(image);
  c.box(1, 3, 31, 29, kVgaPalette[15], kBlack);
  c.fill(2, 4, 29, 8, kVgaPalette[4]);
  const ColorRef tools[] = {kVgaPalette[12], kVgaPalette[9], kVgaPalette[10]};
  for (int i = 0; i < 3; ++i) {
    c.box(3 + i * 9, 11, 11 + i * 9, 19, kVgaPalette[7], kBlack);
    c.fill(5 + i * 9, 13, 8 + i * 9, 16, tools[i]);
  }
  c.fill(3, 22, 28, 23, kVgaPalette[8]);
  c.fill(3, 25, 20, 26, kVgaPalette[8]);
  return image;
}

void put16(std::vector<uint8_t>& v, size_t at, uint16_t x) { base::le::put16(v.data() + at, x); }
void put32(std::vector<uint8_t>& v, size_t at, uint32_t x) { base::le::put32(v.data() + at, x); }

}  // namespace

std::vector<uint8_t> shellIconFile() {
  // The image block is a 4-bit BMP without its file header, twice as high
  // (colour bits and mask), with an all-clear mask behind the colour bits.
  std::vector<uint8_t> bmp = gdi::encodeBmp4(drawIcon(), kVgaPalette);
  std::vector<uint8_t> block(bmp.begin() + kFileHeader, bmp.end());
  put32(block, 8, kSize * 2);
  put32(block, 20, static_cast<uint32_t>(block.size() - 40 - 64 + kSize * kSize / 8));
  block.resize(block.size() + kSize * kSize / 8, 0);

  std::vector<uint8_t> file(6 + 16 + block.size(), 0);
  put16(file, 2, 1);  // type: icon
  put16(file, 4, 1);  // one image
  file[6] = kSize;
  file[7] = kSize;
  file[8] = 16;  // colours
  put16(file, 10, 1);
  put16(file, 12, 4);
  put32(file, 14, static_cast<uint32_t>(block.size()));
  put32(file, 18, 22);
  std::copy(block.begin(), block.end(), file.begin() + 22);
  return file;
}

}  // namespace shellart

#include "packaging/icon_file.h"

#include "base/little_endian.h"
#include "packaging/file_bytes.h"

namespace packaging {
namespace {

// What must hold of the header, the directory entry and the image's
// BITMAPINFOHEADER for the image block to be the one a runtime image carries.
bool isSixteenColourIconFile(const uint8_t* f) {
  using base::le::get16;
  using base::le::get32;
  const uint8_t* image = f + kIconFileImageOffset;
  return get16(f) == 0 && get16(f + 2) == 1 && get16(f + 4) == 1    // reserved, type icon, one image
         && f[6] == 32 && f[7] == 32                                 // entry: 32 x 32
         && get32(f + 14) >= kIconImageLength && get32(f + 18) == kIconFileImageOffset
         && get32(image) == 40 && get32(image + 4) == 32 && get32(image + 8) == 64  // XOR over AND
         && get16(image + 12) == 1 && get16(image + 14) == 4 && get32(image + 16) == 0;  // planes, 4 bits, BI_RGB
}

}  // namespace

std::optional<std::vector<uint8_t>> readSixteenColourIcon(int fd) {
  const auto bytes = readAt(fd, 0, kIconFileImageOffset + kIconImageLength);
  if (!bytes || bytes->size() != kIconFileImageOffset + kIconImageLength || !isSixteenColourIconFile(bytes->data()))
    return std::nullopt;
  return std::vector<uint8_t>(bytes->begin() + kIconFileImageOffset, bytes->end());
}

}  // namespace packaging

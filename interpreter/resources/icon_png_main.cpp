// tvx-icon-png FILE.png: the interpreter's own icon as a 32 x 32 PNG with
// its transparency, for the desktop's menus and file managers.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "packaging/icon_pixels.h"
#include "packaging/tavix_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tvx-icon-png FILE.png\n", stderr);
    return 2;
  }
  // 0xAARRGGBB words lie in memory as B, G, R, A on the little-endian
  // machines the kit builds for.
  const std::vector<uint32_t> pixels = packaging::iconToArgb(packaging::kTavixIcon);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 32;
  image.height = 32;
  image.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&image, argv[1], 0, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "tvx-icon-png: cannot write %s: %s\n", argv[1], image.message);
    return 1;
  }
  return 0;
}

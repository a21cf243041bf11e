// PNG snapshots through libpng's simplified API (it does its own error
// recovery, so no setjmp crosses our frames).
#include <png.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "base/replacement_file.h"
#include "gdi/bitmap.h"

namespace gdi {

namespace {

// Returning false lets callers report and leave in one statement; a null error pointer drops the
// text.
bool fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool writePng(const Bitmap& bitmap, const std::string& path, std::string* error) {
  if (bitmap.empty()) return fail(error, "empty bitmap");
  const int w = bitmap.width(), h = bitmap.height();
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  uint8_t* out = rgb.data();
  for (int y = 0; y < h; ++y) {
    const uint32_t* in = bitmap.row(y);
    for (int x = 0; x < w; ++x) {
      *out++ = (in[x] >> 16) & 0xFF;
      *out++ = (in[x] >> 8) & 0xFF;
      *out++ = in[x] & 0xFF;
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  // Made in memory, then written whole beside the file and renamed over it:
  // a full disk never leaves half a picture where a whole one stood.
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return fail(error, "cannot encode " + path + ": " + why);
  }
  std::vector<uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return fail(error, "cannot encode " + path + ": " + why);
  }
  const int written =
      base::replaceFileContents(path, std::string_view(reinterpret_cast<const char*>(png.data()), size));
  if (written != 0) return fail(error, "cannot write " + path + ": " + std::strerror(written));
  return true;
}

bool readPng(const std::string& path, Bitmap& out, std::string* error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    // The message lives inside the image structure, so it is copied before the cleanup.
    std::string why = image.message;
    png_image_free(&image);
    return fail(error, "cannot read " + path + ": " + why);
  }
  constexpr png_uint_32 kMaxSide = 16384;
  // The size is checked before the pixel buffer is allocated; at the limit that buffer takes 16384
  // * 16384 * 3 = 805306368 bytes.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    // The header was read successfully, so libpng still holds its read state and an early exit has
    // to release it.
    png_image_free(&image);
    return fail(error, "unsupported PNG size in " + path);
  }
  // Read as RGB over a white background, so transparency cannot leak into
  // the bitmap's always-opaque pixels.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  png_color white{255, 255, 255};
  if (!png_image_finish_read(&image, &white, rgb.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return fail(error, "cannot read " + path + ": " + why);
  }
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  // Decoding goes into a local bitmap, so a failed read leaves the caller's bitmap as it was.
  Bitmap result(w, h);
  const uint8_t* in = rgb.data();
  for (int y = 0; y < h; ++y) {
    uint32_t* row = result.row(y);
    // Bytes 10, 20, 30 become 0xFF0A141E, with the top byte marking the pixel opaque.
    for (int x = 0; x < w; ++x, in += 3) row[x] = 0xFF000000u | (in[0] << 16) | (in[1] << 8) | in[2];
  }
  out = std::move(result);
  return true;
}

}  // namespace gdi

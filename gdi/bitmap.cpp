#include "gdi/bitmap.h"

#include <algorithm>

namespace gdi {

Bitmap::Bitmap(int width, int height, ColorRef fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), toPixel(fill)) {
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

ColorRef Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return toColorRef(row(y)[x]);
}

void Bitmap::setPixel(int x, int y, ColorRef c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = toPixel(c);
}

void Bitmap::fill(ColorRef c) { std::fill(pixels_.begin(), pixels_.end(), toPixel(c)); }

}  // namespace gdi

/*
 * Holds a surface's pixels and puts off filling them. The constructor and fill() only note a
 * colour in fillPixel_ and set unfilled_; the first data() or row() call, even through a const
 * bitmap, runs fillNow(). Code that uses pixels_ directly has to look at unfilled_ first.
 */
#include "gdi/bitmap.h"

#include <algorithm>

namespace gdi {

Bitmap::Bitmap(int width, int height, ColorRef fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), fillPixel_(toPixel(fill)) {
  // One zero side makes both zero, so size() is 0 and unfilled_ stays false.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  // Left uninitialised: fresh pages cost nothing until they are written.
  pixels_.reset(new uint32_t[size()]);
  unfilled_ = size() > 0;
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_), height_(other.height_), unfilled_(other.unfilled_), fillPixel_(other.fillPixel_),
      pixels_(new uint32_t[other.size()]) {
  // An unfilled source holds indeterminate values; its flag and colour are enough for the copy to
  // fill itself.
  if (!unfilled_) std::copy(other.pixels_.get(), other.pixels_.get() + size(), pixels_.get());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // The copy is made first, so a failed allocation leaves this bitmap unchanged.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(other.width_), height_(other.height_), unfilled_(other.unfilled_), fillPixel_(other.fillPixel_),
      pixels_(std::move(other.pixels_)) {
  // The source's pixels_ is now null, so its size must be zero too.
  other.width_ = other.height_ = 0;
  other.unfilled_ = false;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    unfilled_ = other.unfilled_;
    fillPixel_ = other.fillPixel_;
    pixels_ = std::move(other.pixels_);
    other.width_ = other.height_ = 0;
    other.unfilled_ = false;
  }
  return *this;
}

void Bitmap::fillNow() const {
  std::fill(pixels_.get(), pixels_.get() + size(), fillPixel_);
  unfilled_ = false;
}

ColorRef Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return toColorRef(row(y)[x]);
}

void Bitmap::setPixel(int x, int y, ColorRef c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = toPixel(c);
}

void Bitmap::fill(ColorRef c) {
  fillPixel_ = toPixel(c);
  unfilled_ = size() > 0;  // filled when next touched
}

}  // namespace gdi

#pragma once
// A 32-bit bitmap: the surface every drawing lands on. The top byte of every
// pixel is 0xFF, and every drawing operation keeps it so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gdi/types.h"

namespace gdi {

class Bitmap {
 public:
  Bitmap() = default;
  // The storage is taken at once (so a bitmap too large fails here), but
  // filled only when a pixel is first touched: a run that never draws never
  // pays for a screen-sized surface.
  Bitmap(int width, int height, ColorRef fill = rgb(255, 255, 255));
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Rows top to bottom, each width() pixels of 0xFFrrggbb.
  uint32_t* row(int y) { return data() + static_cast<size_t>(y) * width_; }
  const uint32_t* row(int y) const { return data() + static_cast<size_t>(y) * width_; }
  uint32_t* data() {
    if (unfilled_) [[unlikely]] fillNow();
    return pixels_.get();
  }
  const uint32_t* data() const {
    if (unfilled_) [[unlikely]] fillNow();
    return pixels_.get();
  }

  ColorRef pixel(int x, int y) const;         // CLR_INVALID (0xFFFFFFFF) outside
  void setPixel(int x, int y, ColorRef c);    // ignored outside
  void fill(ColorRef c);

 private:
  size_t size() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
  void fillNow() const;

  int width_ = 0, height_ = 0;
  // Filling is not a change a reader can see, so a const reader may do it.
  mutable bool unfilled_ = false;
  uint32_t fillPixel_ = 0;
  mutable std::unique_ptr<uint32_t[]> pixels_;
};

constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

// Writes the bitmap as an 8-bit RGB PNG; false (with a reason) on failure.
bool writePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);
// Reads a PNG into a bitmap (tests compare snapshots).
bool readPng(const std::string& path, Bitmap& out, std::string* error = nullptr);

}  // namespace gdi

#pragma once
// A 32-bit bitmap: the surface every drawing lands on. The top byte of every
// pixel is 0xFF, and every drawing operation keeps it so.
#include <cstdint>
#include <string>
#include <vector>

#include "gdi/types.h"

namespace gdi {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, ColorRef fill = rgb(255, 255, 255));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Rows top to bottom, each width() pixels of 0xFFrrggbb.
  uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t* data() { return pixels_.data(); }
  const uint32_t* data() const { return pixels_.data(); }

  ColorRef pixel(int x, int y) const;         // CLR_INVALID (0xFFFFFFFF) outside
  void setPixel(int x, int y, ColorRef c);    // ignored outside
  void fill(ColorRef c);

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

// Writes the bitmap as an 8-bit RGB PNG; false (with a reason) on failure.
bool writePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);
// Reads a PNG into a bitmap (tests compare snapshots).
bool readPng(const std::string& path, Bitmap& out, std::string* error = nullptr);

}  // namespace gdi

#pragma once
// An icon in memory: a 32 x 32 colour (XOR) image and a 32 x 32 mask (AND)
// image. Shown by ANDing the mask onto the background and XORing the colour
// image over it. Each pixel is one of three kinds, set in both images at once:
//   palette colour  colour = DrawPalette entry, mask black
//   screen          colour black, mask white   (transparent)
//   inverse screen  colour white, mask white
#include <array>

#include "gdi/types.h"

namespace icon {

inline constexpr int kIconSize = 32;

class IconImage {
 public:
  // A new image is all screen (transparent).
  IconImage();

  gdi::ColorRef color(int x, int y) const { return color_[index(x, y)]; }
  gdi::ColorRef mask(int x, int y) const { return mask_[index(x, y)]; }

  // Sets a pixel by drawing colour index: 0..15, ScreenColor or InverseColor.
  void paint(int x, int y, int drawIndex);
  // The drawing colour index of a pixel; -3 when it is none of the three kinds.
  int drawIndexAt(int x, int y) const;

  // Raw access for the conversions from and to image blocks. Mask pixels are
  // black or white only.
  void setColor(int x, int y, gdi::ColorRef c) { color_[index(x, y)] = c; }
  void setMaskWhite(int x, int y, bool white);

  friend bool operator==(const IconImage&, const IconImage&) = default;

 private:
  static int index(int x, int y) { return y * kIconSize + x; }
  std::array<gdi::ColorRef, kIconSize * kIconSize> color_;
  std::array<gdi::ColorRef, kIconSize * kIconSize> mask_;
};

}  // namespace icon

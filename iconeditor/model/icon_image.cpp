/*
 * Keeps an icon's colour and mask pixels in step: paint turns a drawing index into a pair of
 * pixels, and drawIndexAt turns such a pair back into an index.
 */
#include "iconeditor/model/icon_image.h"

#include "iconeditor/model/palettes.h"

namespace icon {

namespace {
constexpr gdi::ColorRef kBlack = gdi::rgb(0, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);
constexpr int kNoKind = -3;
}  // namespace

IconImage::IconImage() {
  color_.fill(kBlack);
  mask_.fill(kWhite);
}

void IconImage::paint(int x, int y, int drawIndex) {
  int i = index(x, y);
  if (drawIndex >= 0 && drawIndex < 16) {
    color_[i] = DrawPalette[drawIndex];
    mask_[i] = kBlack;
  } else if (drawIndex == InverseColor) {
    color_[i] = kWhite;
    mask_[i] = kWhite;
  } else {
    // Any index not handled above ends here, so an unknown one paints a transparent pixel.
    color_[i] = kBlack;
    mask_[i] = kWhite;
  }
}

int IconImage::drawIndexAt(int x, int y) const {
  int i = index(x, y);
  // The mask decides first: a black pixel is screen under a white mask, but is looked up as a
  // palette colour under a black one.
  if (mask_[i] == kWhite) {
    if (color_[i] == kBlack) return ScreenColor;
    if (color_[i] == kWhite) return InverseColor;
    return kNoKind;
  }
  for (int k = 0; k < 16; ++k) {
    // If a colour occurs twice in the palette, the lower index is returned.
    if (DrawPalette[k] == color_[i]) return k;
  }
  return kNoKind;
}

void IconImage::setMaskWhite(int x, int y, bool white) { mask_[index(x, y)] = white ? kWhite : kBlack; }

}  // namespace icon

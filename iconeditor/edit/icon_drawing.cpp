/*
 * Puts drawing colours into an icon, where a pixel is a pair of a colour value and a black or
 * white mask value. Shapes are drawn twice, once on a bitmap copy of each plane, and then read
 * back; squares and fills paint the image directly. These functions see only the image, so marking
 * the document as changed is left to the caller.
 */
#include "iconeditor/edit/icon_drawing.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "iconeditor/model/palettes.h"

namespace icon::edit {

namespace {
constexpr gdi::ColorRef kBlack = gdi::rgb(0, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);

bool isPaletteIndex(int drawIndex) { return drawIndex >= 0 && drawIndex < 16; }

using Pair = std::pair<gdi::ColorRef, gdi::ColorRef>;
Pair pairAt(const IconImage& image, int x, int y) { return {image.color(x, y), image.mask(x, y)}; }
}  // namespace

// Outside the palette the mask is white and the colour decides the effect: white inverts the
// screen, black lets it show through. An unknown index therefore counts as plain screen.
gdi::ColorRef ColorPlaneValue(int drawIndex) {
  if (isPaletteIndex(drawIndex)) return DrawPalette[drawIndex];
  return drawIndex == InverseColor ? kWhite : kBlack;
}

gdi::ColorRef MaskPlaneValue(int drawIndex) { return isPaletteIndex(drawIndex) ? kBlack : kWhite; }

gdi::Bitmap ColorPlaneOf(const IconImage& image) {
  gdi::Bitmap plane(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) plane.setPixel(x, y, image.color(x, y));
  }
  return plane;
}

gdi::Bitmap MaskPlaneOf(const IconImage& image) {
  gdi::Bitmap plane(kIconSize, kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) plane.setPixel(x, y, image.mask(x, y));
  }
  return plane;
}

// The callback runs once per plane, so it must draw the same shape both times and keep the pen and
// brush it is given, or colour and mask would disagree.
void DrawOnPlanes(IconImage& image, int drawIndex, bool filled, const std::function<void(gdi::DeviceContext&)>& draw) {
  gdi::Bitmap colorPlane = ColorPlaneOf(image), maskPlane = MaskPlaneOf(image);
  auto drawWith = [&](gdi::Bitmap& plane, gdi::ColorRef c) {
    gdi::DeviceContext dc(plane);
    dc.setPen({gdi::PenStyle::Solid, 1, c});
    dc.setBrush(filled ? gdi::Brush::solid(c) : gdi::Brush::null());
    draw(dc);
  };
  drawWith(colorPlane, ColorPlaneValue(drawIndex));
  drawWith(maskPlane, MaskPlaneValue(drawIndex));
  // Pixels the shape did not touch are written back too; they keep their values because the
  // bitmaps began as copies of the image.
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      image.setColor(x, y, colorPlane.pixel(x, y));
      // Only exact white counts as a screen pixel; another value makes the pixel opaque.
      image.setMaskWhite(x, y, maskPlane.pixel(x, y) == kWhite);
    }
  }
}

void PaintSquare(IconImage& image, int px, int py, int radius, int drawIndex) {
  // The loop limits do the clipping: with px 0 and radius 2, x runs from 0 to 2, and with px 40
  // the range is empty.
  for (int y = std::max(0, py - radius); y <= std::min(kIconSize - 1, py + radius); ++y) {
    for (int x = std::max(0, px - radius); x <= std::min(kIconSize - 1, px + radius); ++x) image.paint(x, y, drawIndex);
  }
}

bool FillRegion(IconImage& image, int x, int y, int drawIndex, bool replaceAll) {
  if (x < 0 || y < 0 || x >= kIconSize || y >= kIconSize) return false;
  // The pair is compared, not the colour alone, because opaque black and plain screen both hold
  // black in the colour plane.
  const Pair seed = pairAt(image, x, y);
  const Pair fresh{ColorPlaneValue(drawIndex), MaskPlaneValue(drawIndex)};
  // Without this exit the loop below would not end, since painted pixels would still match the
  // seed and keep pushing their neighbours.
  if (seed == fresh) return false;
  if (replaceAll) {
    for (int yy = 0; yy < kIconSize; ++yy) {
      for (int xx = 0; xx < kIconSize; ++xx) {
        if (pairAt(image, xx, yy) == seed) image.paint(xx, yy, drawIndex);
      }
    }
    return true;
  }
  // Painted pixels no longer match the seed, so each is visited once.
  std::vector<gdi::Point> pending{{x, y}};
  while (!pending.empty()) {
    const gdi::Point p = pending.back();
    pending.pop_back();
    // Neighbours are pushed untested and checked here, so one pixel may wait on the stack several
    // times; later copies no longer match and are dropped. The bounds tests must stay ahead of
    // pairAt, which reads the image.
    if (p.x < 0 || p.y < 0 || p.x >= kIconSize || p.y >= kIconSize || pairAt(image, p.x, p.y) != seed) continue;
    image.paint(p.x, p.y, drawIndex);
    pending.push_back({p.x, p.y + 1});
    pending.push_back({p.x - 1, p.y});
    pending.push_back({p.x, p.y - 1});
    pending.push_back({p.x + 1, p.y});
  }
  return true;
}

}  // namespace icon::edit

/*
 * Compares two bitmaps and builds the marked picture only when they differ. Equal ones return
 * early with an empty result; otherwise one pass over the larger width and height fades equal
 * pixels, marks the others and widens the box around them.
 */
#include "interpreter/authoring/picture_diff.h"

#include <algorithm>
#include <cstring>

namespace authoring {
namespace {

constexpr uint32_t kMarked = 0xFFFF0000u;

// A quarter of the pixel's colour over white: the picture stays readable
// behind the red.
uint32_t faded(uint32_t c) {
  // Black becomes (0 + 765) / 4 = 191 and 255 stays 255, so each channel lands between 191 and
  // 255.
  auto channel = [c](int shift) { return ((((c >> shift) & 0xFFu) + 3u * 255u) / 4u) << shift; };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

PictureDifference comparePictures(const gdi::Bitmap& expected, const gdi::Bitmap& got) {
  PictureDifference d;
  if (expected.width() == got.width() && expected.height() == got.height() &&
      (expected.empty() ||
       std::memcmp(expected.data(), got.data(), sizeof(uint32_t) * expected.width() * expected.height()) == 0))
    return d;
  const int width = std::max(expected.width(), got.width()), height = std::max(expected.height(), got.height());
  gdi::Bitmap picture(width, height);
  // left and top start at their largest values so that the first differing pixel lowers them. One
  // such pixel at (3, 5) gives the box 3, 5, 4, 6.
  d.left = width, d.top = height;
  for (int y = 0; y < height; ++y) {
    uint32_t* out = picture.row(y);
    const bool inE = y < expected.height(), inG = y < got.height();
    const uint32_t* e = inE ? expected.row(y) : nullptr;
    const uint32_t* g = inG ? got.row(y) : nullptr;
    for (int x = 0; x < width; ++x) {
      // Past the edge of a picture its row pointer may be null, so these flags must be tested
      // before e[x] or g[x] is read.
      const bool haveE = inE && x < expected.width(), haveG = inG && x < got.width();
      if (haveE && haveG && e[x] == g[x]) {
        out[x] = faded(e[x]);
        continue;
      }
      out[x] = kMarked;
      ++d.pixels;
      d.left = std::min(d.left, x), d.right = std::max(d.right, x + 1);
      d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y + 1);
    }
  }
  if (d.pixels == 0) {
    d.left = d.top = 0;
    return d;
  }
  d.picture = std::move(picture);
  return d;
}

}  // namespace authoring

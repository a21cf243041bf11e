#pragma once
// Two pictures compared pixel by pixel, and a picture of where they differ:
// the expected picture faded, each differing pixel in full red, so a small
// change stands out in a screen-sized snapshot.
#include "gdi/bitmap.h"

namespace authoring {

struct PictureDifference {
  long pixels = 0;  // differing pixels; a pixel only one picture has differs
  int left = 0, top = 0, right = 0, bottom = 0;  // the box around them (right and bottom excluded)
  gdi::Bitmap picture;  // as large as both together; empty when they are equal
};

PictureDifference comparePictures(const gdi::Bitmap& expected, const gdi::Bitmap& got);

}  // namespace authoring

#pragma once
// Between the raster engine's bitmaps and Qt images; both store 0xFFrrggbb.
#include <QImage>

#include "gdi/bitmap.h"

namespace icon::edit {

// A copy of the bitmap.
QImage ToQImage(const gdi::Bitmap& bitmap);
// The image's pixels, without alpha.
gdi::Bitmap FromQImage(const QImage& image);

}  // namespace icon::edit

/*
 * Copies pixels between the two image types, so neither result depends on its source afterwards.
 */
#include "iconeditor/edit/qt_bitmap.h"

namespace icon::edit {

QImage ToQImage(const gdi::Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  // This constructor only borrows the bitmap's memory; without copy() the image would dangle once
  // the bitmap is gone.
  return QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(), bitmap.width() * 4,
                QImage::Format_RGB32)
      .copy();
}

gdi::Bitmap FromQImage(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  gdi::Bitmap bitmap(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
    uint32_t* out = bitmap.row(y);
    // The top byte is forced to 0xFF: 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < rgb.width(); ++x) out[x] = line[x] | 0xFF000000u;
  }
  return bitmap;
}

}  // namespace icon::edit

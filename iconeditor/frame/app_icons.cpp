/*
 * Paints both icons on a transparent 32 by 32 image when asked, and returns a new QIcon for each
 * call. The painter is ended before its image is converted to a pixmap.
 */
#include "iconeditor/frame/app_icons.h"

#include <QImage>
#include <QPainter>

#include "iconeditor/model/palettes.h"

namespace icon::frame {
namespace {

QColor paletteColor(int index) {
  gdi::ColorRef c = DrawPalette[static_cast<size_t>(index)];
  return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
}

QImage blank() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QIcon EditWindowIcon() {
  QImage image = blank();
  QPainter p(&image);
  // Four columns and four rows, filling pixels 2..29: colour 5 is in column 1, row 1, so its
  // square starts at 1 + 7 + 1 = 9.
  for (int i = 0; i < 16; ++i) p.fillRect(1 + (i % 4) * 7 + 1, 1 + (i / 4) * 7 + 1, 7, 7, paletteColor(i));
  p.setPen(Qt::black);
  p.drawRect(1, 1, 29, 29);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

QIcon PreviewWindowIcon() {
  QImage image = blank();
  QPainter p(&image);
  p.fillRect(1, 1, 30, 30, Qt::white);
  p.setPen(Qt::black);
  p.drawRect(1, 1, 29, 29);
  const int colors[] = {4, 1, 2, 6};
  for (int i = 0; i < 4; ++i) {
    int x = 5 + (i % 2) * 12, y = 5 + (i / 2) * 12;
    p.fillRect(x, y, 10, 10, paletteColor(colors[i]));
    // An outline covers one pixel more than its width, so 9 frames the 10-pixel square.
    p.drawRect(x, y, 9, 9);
  }
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace icon::frame

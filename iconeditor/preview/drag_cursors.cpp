/*
 * Paints each drag cursor onto a transparent 32 x 32 image and keeps all six for the life of the
 * program. Small helpers draw the shared parts, and make() lays them over one another in painting
 * order, so a later part covers an earlier one. CursorFor builds the whole set on its first call,
 * which has to come after the application object exists, because pixmaps need it.
 */
#include "iconeditor/preview/drag_cursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <initializer_list>

namespace icon::preview {
namespace {

QImage blank() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill = Qt::white) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(fill);
  p.drawPath(path);
}

// A closed outline through the corners, on pixel centres.
QPainterPath polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  // The list must hold at least one corner, since the first is read without a check.
  path.moveTo(*corners.begin());
  for (auto it = corners.begin() + 1; it != corners.end(); ++it) path.lineTo(*it);
  path.closeSubpath();
  return path;
}

// The arrow every cursor but the vanishing one starts from.
void arrow(QPainter& p) {
  outlined(p, polygon({{0.5, 0.5}, {0.5, 15.5}, {4.5, 11.5}, {7.5, 17.5}, {9.5, 16.5}, {6.5, 10.5}, {11.5, 10.5}}));
}

// A small icon carried along, at the arrow's lower right.
void sheet(QPainter& p, int x, int y) {
  QPainterPath s;
  s.addRect(x + 0.5, y + 0.5, 12, 12);
  outlined(p, s);
  // The outline spans 13 pixels, so a 7-pixel square set in by 3 leaves 3 on each side.
  p.fillRect(x + 3, y + 3, 7, 7, QColor(0, 0, 128));
}

void plus(QPainter& p, int x, int y) {
  p.fillRect(x, y, 9, 9, Qt::white);
  p.setPen(QPen(Qt::black, 1));
  // A one-pixel pen makes a rectangle of size 8 cover 9 pixels, the size of the white ground.
  p.drawRect(x, y, 8, 8);
  p.drawLine(x + 2, y + 4, x + 6, y + 4);
  p.drawLine(x + 4, y + 2, x + 4, y + 6);
}

QCursor make(DragCursor which) {
  QImage image = blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPoint hot(0, 0);
  switch (which) {
    case DragCursor::Copy:
      arrow(p);
      sheet(p, 10, 14);
      plus(p, 20, 22);
      break;
    case DragCursor::Move:
      arrow(p);
      sheet(p, 10, 14);
      break;
    case DragCursor::CopyMove:
      arrow(p);
      // The rear sheet goes first so that the one at (10, 14) overlaps it.
      sheet(p, 14, 18);
      sheet(p, 10, 14);
      break;
    case DragCursor::Install: {
      arrow(p);
      sheet(p, 12, 10);
      outlined(p, polygon({{15.5, 23.5}, {21.5, 23.5}, {18.5, 27.5}}), Qt::black);  // into the launcher's tray
      p.fillRect(10, 28, 17, 3, Qt::black);
      break;
    }
    case DragCursor::Edit: {
      arrow(p);
      outlined(p, polygon({{12.5, 28.5}, {14.5, 22.5}, {26.5, 10.5}, {30.5, 14.5}, {18.5, 26.5}}),
               QColor(255, 255, 0));  // a pencil
      break;
    }
    case DragCursor::Vanish: {
      hot = QPoint(15, 15);
      p.setRenderHint(QPainter::Antialiasing, true);
      // A 6-wide black stroke under a 3-wide red one leaves a dark rim of 1.5 on both sides.
      p.setPen(QPen(Qt::black, 6));
      p.drawEllipse(QPointF(15.5, 15.5), 11, 11);
      p.drawLine(QPointF(7.5, 23.5), QPointF(23.5, 7.5));
      p.setPen(QPen(QColor(255, 0, 0), 3));
      p.drawEllipse(QPointF(15.5, 15.5), 11, 11);
      p.drawLine(QPointF(7.5, 23.5), QPointF(23.5, 7.5));
      break;
    }
  }
  p.end();
  return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

}  // namespace

const QCursor& CursorFor(DragCursor which) {
  // The order must follow DragCursor, whose value is the index.
  static const std::array<QCursor, 6> cursors = {make(DragCursor::Copy),    make(DragCursor::Move),
                                                 make(DragCursor::CopyMove), make(DragCursor::Install),
                                                 make(DragCursor::Edit),    make(DragCursor::Vanish)};
  return cursors[static_cast<size_t>(which)];
}

}  // namespace icon::preview

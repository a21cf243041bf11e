#include "iconeditor/edit/resources/edit_cursors.h"

#include <QBitmap>
#include <QPainter>

namespace icon::edit {

namespace {
constexpr int kSide = 32;

// A cursor from a picture drawn in black on white (mask: what the picture covers).
QCursor drawnCursor(int hotX, int hotY, void (*draw)(QPainter&)) {
  QBitmap shape(kSide, kSide), mask(kSide, kSide);
  shape.fill(Qt::color0);
  mask.fill(Qt::color0);
  {
    QPainter p(&shape);
    p.setPen(Qt::color1);
    draw(p);
  }
  {
    QPainter p(&mask);
    p.setPen(QPen(Qt::color1, 1));
    draw(p);
  }
  return QCursor(shape, mask, hotX, hotY);
}

// A thin cross with an open centre, so the cell under it stays visible.
void cross(QPainter& p) {
  p.drawLine(15, 0, 15, 12);
  p.drawLine(15, 18, 15, 31);
  p.drawLine(0, 15, 12, 15);
  p.drawLine(18, 15, 31, 15);
}

// The 32 x 32 area a capture takes, with the cursor's point at (15, 15).
void outline(QPainter& p) {
  p.drawRect(0, 0, 31, 31);
  p.drawLine(13, 15, 17, 15);
  p.drawLine(15, 13, 15, 17);
}
}  // namespace

QCursor LoadEditCursor(std::string_view name) {
  if (name == "MyCrossCur") return drawnCursor(15, 15, cross);
  if (name == "OutlineCur") return drawnCursor(15, 15, outline);
  return QCursor(Qt::ArrowCursor);
}

}  // namespace icon::edit

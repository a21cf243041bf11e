#include "iconeditor/preview/grid_painter.h"

#include <QPainter>

#include <algorithm>

#include "iconeditor/model/palettes.h"

#include "iconeditor/frame/qt_text.h"

namespace icon::preview {
namespace {

// Names of icons read from ICO files of several images are shown in capitals.
std::string upperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Inverts a pixel as a sixteen-colour display did: the colour's index in
// the standard palette with all four bits flipped (mid grey becomes light
// grey, not a grey one step darker); colours outside it are inverted.
uint32_t inverted(uint32_t pixel) {
  for (size_t i = 0; i < DibColorTable.size(); ++i) {
    if (gdi::toPixel(ColorOf(DibColorTable[i])) != (pixel | 0xFF000000u)) continue;
    return gdi::toPixel(ColorOf(DibColorTable[i ^ 15]));
  }
  return pixel ^ 0x00FFFFFFu;
}

// The selection mark: drawing it twice removes it.
void invertOutline(QImage& target, const CellBox& box) {
  auto flip = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
    auto* line = reinterpret_cast<uint32_t*>(target.scanLine(y));
    line[x] = inverted(line[x]);
  };
  int right = box.x + box.width - 1, bottom = box.y + box.height - 1;
  for (int x = box.x; x <= right; ++x) {
    flip(x, box.y);
    if (bottom != box.y) flip(x, bottom);
  }
  for (int y = box.y + 1; y < bottom; ++y) {
    flip(box.x, y);
    if (right != box.x) flip(right, y);
  }
}

}  // namespace

bool WantsWhiteText(const QColor& c) { return c.red() <= 128 && c.green() <= 128 && c.blue() <= 128; }

void BlitIcon(QImage& target, const IconImage& image, int x, int y) {
  // Clipped once; the inner loop is the two raster operations alone.
  int left = std::max(0, -x), right = std::min(kIconSize, target.width() - x);
  int top = std::max(0, -y), bottom = std::min(kIconSize, target.height() - y);
  for (int row = top; row < bottom; ++row) {
    auto* line = reinterpret_cast<uint32_t*>(target.scanLine(y + row)) + x;
    for (int col = left; col < right; ++col) {
      uint32_t mask = gdi::toPixel(image.mask(col, row));
      uint32_t color = gdi::toPixel(image.color(col, row)) & 0x00FFFFFFu;
      line[col] = (line[col] & mask) ^ color;
    }
  }
}

void PaintGrid(QImage& target, const GridPicture& pic) {
  target.fill(pic.background);
  const Grid& g = pic.grid;
  const CellMetrics& m = g.cell;
  QPainter p(&target);
  if (pic.slot.count() > 0) {
    p.setFont(pic.font);
    p.setPen(WantsWhiteText(pic.background) ? Qt::white : Qt::black);
    int last = LastPainted(g);
    for (int i = g.top; i <= last; ++i) {
      CellBox cell = CellOf(g, i);
      if (cell.y > target.height()) break;
      if (!pic.load(i)) break;
      const IconEntry& e = pic.slot.entries[static_cast<size_t>(i)];
      BlitIcon(target, *e.image, cell.x + m.iconLeft, cell.y + m.iconTop);
      std::string name = e.multiFormFlag ? upperAscii(e.name) : e.name;
      QRect box(cell.x + m.nameCentre - cell.width, cell.y + m.nameTop, 2 * cell.width, m.rowHeight);
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, frame::ToQt(name));
    }
  }
  int s = pic.slot.selected;
  if (s >= 0 && s < pic.slot.count() && s >= g.top && s <= LastPainted(g)) {
    p.end();
    invertOutline(target, CellOf(g, s));
  }
}

}  // namespace icon::preview

#include "gdi/raster/shape_rows.h"

#include <algorithm>
#include <cstdint>

#include "gdi/raster/line_raster.h"

namespace gdi::raster {

namespace {

// The closing lines' pixels on each row of a range: a straight line meets
// a row in one run, as it only ever moves one way.
class LineRows {
 public:
  LineRows(std::vector<ColumnRange>& store, int64_t firstRow, int64_t lastRow, int lines)
      : store_(store), first_(firstRow), rows_(std::max<int64_t>(lastRow - firstRow + 1, 0)), lines_(lines) {
    store_.assign(static_cast<size_t>(rows_ * lines), ColumnRange{});
  }
  int lines() const { return lines_; }
  void add(int line, int64_t y, int64_t x0, int64_t x1) {
    if (y < first_ || y >= first_ + rows_) return;
    ColumnRange& c = store_[static_cast<size_t>(line * rows_ + (y - first_))];
    c = c.empty() ? ColumnRange{x0, x1} : ColumnRange{std::min(c.first, x0), std::max(c.last, x1)};
  }
  ColumnRange at(int line, int64_t y) const { return store_[static_cast<size_t>(line * rows_ + (y - first_))]; }

 private:
  std::vector<ColumnRange>& store_;
  int64_t first_, rows_;
  int lines_;
};

// Steps the lines of a chord's or pie's path, the path's last point included.
void stepClosingLines(const Pixel* points, int count, int32_t width, int32_t height, LineRows& rows) {
  for (int i = 0; i + 1 < count; ++i) {
    const Pixel a = points[i], b = points[i + 1];
    stepLine(a.x, a.y, b.x, b.y, width, height, [&](const LineRun& run) {
      const int64_t far = run.xFirst + static_cast<int64_t>(run.count - 1) * run.dx;
      rows.add(i, run.y, std::min<int64_t>(run.xFirst, far), std::max<int64_t>(run.xFirst, far));
    });
  }
  const Pixel last = points[count - 1];
  if (count > 1 && last.x >= 0 && last.x < width && last.y >= 0 && last.y < height)
    rows.add(count - 2, last.y, last.x, last.x);
}

// Rectangles, rounded rectangles and ellipses with a pen: outline and
// interior are apart on every row by construction.
void drawBoxRows(Painter& painter, const DrawState& state, const ShapeParams& s) {
  const BrushFill brush = state.brush.style == BrushStyle::Null
                              ? BrushFill{}
                              : BrushFill::make(state.brush, state.rop2, state.bkMode, state.bkColor);
  const PixelOp pen = PixelOp::make(state.rop2, state.pen.color);
  RoundBoxRows rows(BoxGeometry(s, s.left, s.top, s.right, s.bottom).cover);
  const int64_t last = std::min<int64_t>(rows.box().lastRow(), painter.height() - 1);
  for (int64_t y = std::max<int64_t>(rows.box().firstRow(), 0); y <= last; ++y) {
    const OutlineRow o = rows.outline(y);
    if (!o.left.empty()) painter.clippedSpan(y, o.left.first, o.left.last + 1, pen);
    if (!o.right.empty()) painter.clippedSpan(y, o.right.first, o.right.last + 1, pen);
    if (!o.interior.empty() && brush.kind != BrushFill::Kind::None)
      painter.clippedBrushSpan(y, o.interior.first, o.interior.last + 1, brush);
  }
}

// A chord, pie or arc, or any shape without a pen.
class CurveRows {
 public:
  CurveRows(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& s)
      : painter_(painter), scratch_(scratch), shape_(s), pen_(!penIsNull(state.pen)),
        outline_(s, s.left, s.top, s.right, s.bottom),
        // Without a pen the interior ends one pixel short on the right and bottom.
        region_(pen_ ? outline_ : BoxGeometry(s, s.left, s.top, s.right - 1, s.bottom - 1)),
        fill_(s.kind != ShapeKind::Arc && state.brush.style != BrushStyle::Null && region_.right > s.left &&
              region_.bottom > s.top),
        interior_(s, region_, painter.width()),
        // A pie's outline and interior share the box, and so the sector.
        shared_(pen_ && s.kind == ShapeKind::Pie),
        ownSector_(isCurved(s.kind) && !shared_ ? outline_.sector() : Sector()),
        sector_(shared_ ? interior_.sector() : ownSector_),
        penRows_(outline_.cover), ownRows_(region_.cover), fillRows_(pen_ ? penRows_ : ownRows_),
        onBitmap_{0, painter.width() - 1}, penOp_(PixelOp::make(state.rop2, state.pen.color)),
        brush_(fill_ ? BrushFill::make(state.brush, state.rop2, state.bkMode, state.bkColor) : BrushFill{}) {}

  void draw() {
    if (!pen_ && !fill_) return;
    Pixel points[3];
    const int pointCount = pen_ ? closingLines(shape_, outline_, points) : 0;
    int64_t first, last;
    rowRange(points, pointCount, first, last);
    if (first > last) return;
    LineRows lines(scratch_.lineRows, first, last, std::max(pointCount - 1, 0));
    if (pointCount > 0) stepClosingLines(points, pointCount, painter_.width(), painter_.height(), lines);
    for (int64_t y = first; y <= last; ++y) drawRow(y, lines);
  }

 private:
  // The rows on the bitmap that can hold the outline, the closing lines or
  // the interior.
  void rowRange(const Pixel* points, int pointCount, int64_t& first, int64_t& last) {
    first = INT64_MAX, last = INT64_MIN;
    if (pen_) {
      first = outline_.cover.firstRow(), last = outline_.cover.lastRow();
      sector_.limitRows({shape_.left, shape_.right - 1}, first, last);
    }
    for (int i = 0; i < pointCount; ++i) first = std::min(first, points[i].y), last = std::max(last, points[i].y);
    if (fill_) {
      int64_t fillFirst = region_.cover.firstRow(), fillLast = region_.cover.lastRow();
      interior_.limitRows(fillFirst, fillLast);
      if (fillFirst <= fillLast) first = std::min(first, fillFirst), last = std::max(last, fillLast);
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, painter_.height() - 1);
  }

  void drawRow(int64_t y, const LineRows& lines) {
    Span pen[6];  // two outline pieces, each in up to two sector runs, and two lines
    ColumnRange sectorRuns[2];
    int sectorCount = 0, count = 0;
    if (pen_) {
      sectorCount = sector_.row(y, sectorRuns);
      count = penRow(y, sectorRuns, sectorCount, lines, pen);
    }
    ColumnRange inside[2];
    int n = 0;
    if (fill_) {
      ColumnRange ownRuns[2];
      const int ownCount = shared_ ? 0 : interior_.sector().row(y, ownRuns);
      n = shared_ ? interior_.row(y, sectorRuns, sectorCount, fillRows_, inside)
                  : interior_.row(y, ownRuns, ownCount, fillRows_, inside);
    }
    if (count == 0 && n == 0) return;
    const int32_t y32 = static_cast<int32_t>(y);
    const std::span<const Span> spans(pen, mergeSpans({pen, static_cast<size_t>(count)}));
    for (const Span& sp : spans) painter_.span(y32, sp.x0, sp.x1, penOp_);
    for (int i = 0; i < n; ++i) {
      forEachOutside(Span{static_cast<int32_t>(inside[i].first), static_cast<int32_t>(inside[i].last + 1)}, spans,
                     [&](Span sp) { painter_.brushSpan(y32, sp.x0, sp.x1, brush_); });
    }
  }

  // The pen's runs on row y, on the bitmap, unsorted; returns how many.
  int penRow(int64_t y, const ColumnRange* sectorRuns, int sectorCount, const LineRows& lines, Span* out) {
    int count = 0;
    auto add = [&](ColumnRange c) {
      c = intersect(c, onBitmap_);
      if (!c.empty()) out[count++] = {static_cast<int32_t>(c.first), static_cast<int32_t>(c.last + 1)};
    };
    const ColumnRange columns{shape_.left, shape_.right - 1};
    bool arc = false;
    for (int i = 0; i < sectorCount; ++i) arc |= !intersect(columns, sectorRuns[i]).empty();
    if (arc) {
      // Each piece by value: copied through memory, the row just worked out
      // would stall the loads.
      auto clip = [&](ColumnRange piece) {
        if (piece.empty()) return;
        ColumnRange parts[2];
        const int n = clipToSector(piece, sectorRuns, sectorCount, parts);
        for (int i = 0; i < n; ++i) add(parts[i]);
      };
      const OutlineRow o = penRows_.outline(y);
      clip(o.left);
      clip(o.right);
    }
    for (int i = 0; i < lines.lines(); ++i) add(lines.at(i, y));
    return count;
  }

  Painter& painter_;
  Scratch& scratch_;
  const ShapeParams& shape_;
  const bool pen_;
  const BoxGeometry outline_, region_;
  const bool fill_;
  InteriorRows interior_;
  const bool shared_;
  Sector ownSector_;
  Sector& sector_;
  RoundBoxRows penRows_, ownRows_;
  RoundBoxRows& fillRows_;
  const ColumnRange onBitmap_;
  const PixelOp penOp_;
  const BrushFill brush_;
};

}  // namespace

void drawShapeRows(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& shape) {
  if (!penIsNull(state.pen) && !isCurved(shape.kind)) {
    drawBoxRows(painter, state, shape);
    return;
  }
  CurveRows(painter, state, scratch, shape).draw();
}

}  // namespace gdi::raster

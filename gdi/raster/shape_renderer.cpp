/*
 * Paints a shape's outline and interior so that pen, gap and brush pixels do not overlap.
 * drawShape sends null and one-pixel solid pens to drawShapeRows; other pens go through
 * ShapeRenderer. That one first gathers the outline into two row sets in the scratch, on for
 * dashes and off for gaps, then merges them, fills the interior around both, and paints the pen
 * last. The scratch is shared state: it must be reset before stroking, and finished before its
 * rows are subtracted or painted.
 */
#include "gdi/raster/shape_renderer.h"

#include <algorithm>

#include "gdi/raster/line_raster.h"
#include "gdi/raster/outline_walk.h"
#include "gdi/raster/pen_stroke.h"
#include "gdi/raster/shape_rows.h"

namespace gdi::raster {

namespace {

// A styled outline follows its whole path to keep the dash pattern right,
// up to this many rows; taller shapes walk only the rows on the bitmap.
constexpr int64_t kStyledWalkRows = int64_t{1} << 18;

// Gaps are kept in either background mode: the brush leaves them alone.
struct RowsSink {
  // Both refer to the scratch's row sets, so what strokeRun reports here is what fillInterior and
  // paintPen later read.
  SpanRows& onRows;
  SpanRows& offRows;
  void on(int32_t y, int32_t x0, int32_t x1) { onRows.add(y, x0, x1); }
  void off(int32_t y, int32_t x0, int32_t x1) { offRows.add(y, x0, x1); }
};

// Wide and styled pens: their pixels come in path order, so they are
// gathered for the whole shape before anything is painted.
class ShapeRenderer {
 public:
  ShapeRenderer(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& shape)
      : painter_(painter), state_(state), scratch_(scratch), shape_(shape),
        geometry_(shape, shape.left, shape.top, shape.right, shape.bottom),
        pattern_(penWidth(state.pen) > 1 ? DashPattern{} : dashPattern(state.pen.style)),
        sink_{scratch.on, scratch.off} {}

  void draw() {
    // The scratch may still hold the rows of an earlier shape, and the new size sets the limits
    // that add() clips to.
    scratch_.on.reset(painter_.width(), painter_.height());
    scratch_.off.reset(painter_.width(), painter_.height());
    if (penWidth(state_.pen) > 1) {
      strokeWide();
    } else {
      strokeStyled();
    }
    // Sorts and merges the rows. Subtraction needs sorted, disjoint spans, and a pixel shared by
    // two parts of the outline would otherwise be combined with the bitmap twice.
    scratch_.on.finish();
    scratch_.off.finish();
    if (shape_.kind != ShapeKind::Arc && state_.brush.style != BrushStyle::Null) fillInterior();
    paintPen();
  }

 private:
  int64_t visibleFirst(int64_t first) const { return std::max<int64_t>(first, 0); }
  int64_t visibleLast(int64_t last) const { return std::min<int64_t>(last, painter_.height() - 1); }

  Sector outlineSector() const { return isCurved(shape_.kind) ? geometry_.sector() : Sector(); }

  // --- one-pixel styled pens

  void strokeStyled() {
    // The phase carries on from the arc into the closing lines. Lines leave out their last point,
    // which the next one draws as its first, so just the final line asks for it. A rectangle has
    // no closing lines and its path ends on its first pixel.
    int64_t phase = shape_.kind == ShapeKind::Rectangle ? strokeRectanglePath() : strokeStyledOutline();
    Pixel points[3];
    const int n = closingLines(shape_, geometry_, points);
    for (int i = 0; i + 1 < n; ++i) phase = strokeLine(points[i], points[i + 1], phase, i + 2 == n);
  }

  // The dash pattern starts at the arc's start point (the rightmost point of
  // a whole ellipse) and runs counter-clockwise.
  int64_t strokeStyledOutline() {
    const RoundBox& box = geometry_.cover;
    int64_t first = box.firstRow(), last = box.lastRow();
    // Past the limit the pattern is counted from the first pixel walked on these rows, not from
    // the start of the whole path.
    if (last - first + 1 > kStyledWalkRows) first = visibleFirst(first), last = visibleLast(last);
    Sector sector = outlineSector();
    // In-arc pixels before the walk first leaves the arc belong at the end
    // of the pattern when the arc runs through the walk's starting point.
    int64_t total = 0, beforeGap = 0;
    bool gap = false;
    // A first walk just counts. With 10 pixels in the arc, then a gap, then 30 more, total is 40
    // and beforeGap is 10.
    if (!sector.whole()) {
      walkOutline(box, sector, first, last, [&](const OutlineRun& r) {
        if (!r.inSector) {
          gap = true;
          return;
        }
        total += r.count;
        if (!gap) beforeGap += r.count;
      });
    }
    if (!gap) beforeGap = 0;
    int64_t index = 0;
    const int32_t w = painter_.width(), h = painter_.height();
    walkOutline(box, sector, first, last, [&](const OutlineRun& r) {
      if (!r.inSector) return;
      // Continuing that example, index 0 gets phase 30 and index 10 gets phase 0: the pattern
      // starts after the gap, and the first 10 pixels walked take its end, 30 to 39.
      const int64_t phase = index < beforeGap ? index + (total - beforeGap) : index - beforeGap;
      strokeRun(r.y, r.xFirst, r.count, r.dx, phase, pattern_, w, h, sink_);
      index += r.count;
    });
    return index;
  }

  // A styled rectangle is drawn as GDI draws it: from the top-right corner,
  // counter-clockwise.
  int64_t strokeRectanglePath() {
    // The box is half-open, so its last column and row are one less than right and bottom.
    const int64_t l = shape_.left, t = shape_.top, r = shape_.right - 1, b = shape_.bottom - 1;
    const Pixel corners[5] = {{r, t}, {l, t}, {l, b}, {r, b}, {r, t}};
    int64_t phase = 0;
    for (int i = 0; i < 4; ++i) phase = strokeLine(corners[i], corners[i + 1], phase, false);
    return phase;
  }

  int64_t strokeLine(Pixel a, Pixel b, int64_t phase, bool withLastPoint) {
    const int32_t w = painter_.width(), h = painter_.height();
    stepLine(a.x, a.y, b.x, b.y, w, h, [&](const LineRun& run) {
      // firstStep is the run's place along the line, so the dashes keep their position even when
      // the line's earlier pixels are off the bitmap.
      strokeRun(run.y, run.xFirst, run.count, run.dx, phase + run.firstStep, pattern_, w, h, sink_);
    });
    // One step per pixel along the longer axis: from (0, 0) to (5, 2) takes 5 steps, so the next
    // line starts at phase + 5 with the shared point.
    const int64_t steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (withLastPoint) strokeRun(b.y, b.x, 1, 1, phase + steps, pattern_, w, h, sink_);
    return phase + steps;
  }

  // --- wide pens: a band around the path, round at the ends

  void strokeWide() {
    const int32_t pw = penWidth(state_.pen);
    const ShapeParams& s = shape_;
    const Corners c = cornersOf(s, s.right - s.left, s.bottom - s.top);
    // The same path pushed outwards and inwards by the pen; the band is what the outer box covers
    // and the inner one does not.
    const RoundBox outer = RoundBox::penPath(s.left, s.top, s.right, s.bottom, c.w, c.h, pw, pw);
    const RoundBox inner = RoundBox::penPath(s.left, s.top, s.right, s.bottom, c.w, c.h, pw, -pw);
    Sector sector = outlineSector();
    ColumnRange runs[2], parts[2];
    for (int64_t y = visibleFirst(outer.firstRow()); y <= visibleLast(outer.lastRow()); ++y) {
      const ColumnRange o = outer.row(y);
      if (o.empty()) continue;
      const ColumnRange i = inner.row(y);
      const int sectorCount = sector.row(y, runs);
      // An outer run of 2 to 20 around an inner run of 5 to 17 leaves 2 to 4 and 18 to 20. Where
      // the inner row is empty, the whole outer run is band.
      const ColumnRange pieces[2] = {i.empty() ? o : ColumnRange{o.first, i.first - 1},
                                     i.empty() ? ColumnRange{} : ColumnRange{i.last + 1, o.last}};
      for (const ColumnRange& piece : pieces) {
        if (piece.empty()) continue;
        const int n = clipToSector(piece, runs, sectorCount, parts);
        for (int k = 0; k < n; ++k) scratch_.on.add(y, parts[k].first, parts[k].last + 1);
      }
    }
    // A capsule from a point to itself is a round cap. Chords and pies need none here, since their
    // closing capsules already end on the same pixels.
    if (s.kind == ShapeKind::Arc && !sector.whole()) {
      strokeCapsule(geometry_.startPixel, geometry_.startPixel);
      strokeCapsule(geometry_.endPixel, geometry_.endPixel);
    }
    Pixel points[3];
    const int n = closingLines(shape_, geometry_, points);
    for (int i = 0; i + 1 < n; ++i) strokeCapsule(points[i], points[i + 1]);
  }

  void strokeCapsule(Pixel a, Pixel b) {
    // The qualifier is needed: inside the class the plain name would find this member instead of
    // the free function.
    raster::strokeCapsule(a.x, a.y, b.x, b.y, penWidth(state_.pen), painter_.height(),
                          [&](int64_t y, ColumnRange c) { scratch_.on.add(y, c.first, c.last + 1); });
  }

  // --- the interior

  void fillInterior() {
    const BrushFill brush = BrushFill::make(state_.brush, state_.rop2, state_.bkMode, state_.bkColor);
    InteriorRows interior(shape_, geometry_, painter_.width());
    RoundBoxRows box(geometry_.cover);
    ColumnRange sectorRuns[2], runs[2];
    for (int64_t y = visibleFirst(box.box().firstRow()); y <= visibleLast(box.box().lastRow()); ++y) {
      // Asked for on every row, even one that ends up empty, so that the sector moves one row at a
      // time and need not divide afresh.
      const int sectorCount = interior.sector().row(y, sectorRuns);
      const int n = interior.row(y, sectorRuns, sectorCount, box, runs);
      const int32_t y32 = static_cast<int32_t>(y);
      for (int i = 0; i < n; ++i) {
        scratch_.spans.clear();
        // Runs have an inclusive last column and spans an exclusive end, hence the + 1. For
        // columns 0 to 9 with a dash on [0, 2) and a gap on [4, 6), the brush gets [2, 4) and [6,
        // 10).
        subtractSpans(Span{static_cast<int32_t>(runs[i].first), static_cast<int32_t>(runs[i].last + 1)},
                      scratch_.on.row(y32), scratch_.spans);
        scratch_.rest.clear();
        // A second buffer is needed, as this reads the first result while appending its own.
        subtractSpans(scratch_.spans, scratch_.off.row(y32), scratch_.rest);
        for (const Span& sp : scratch_.rest) painter_.brushSpan(y32, sp.x0, sp.x1, brush);
      }
    }
  }

  void paintPen() {
    const PixelOp pen = PixelOp::make(state_.rop2, state_.pen.color);
    // In transparent mode the gaps keep what the bitmap held, the brush having already gone round
    // them.
    if (state_.bkMode != BkMode::Transparent) {
      const PixelOp gap = PixelOp::make(state_.rop2, state_.bkColor);
      for (int32_t y : scratch_.off.touchedRows()) {
        scratch_.spans.clear();
        // Where a dash and a gap meet on one pixel the dash wins, so the raster operation is
        // applied there once.
        subtractSpans(scratch_.off.row(y), scratch_.on.row(y), scratch_.spans);
        for (const Span& sp : scratch_.spans) painter_.span(y, sp.x0, sp.x1, gap);
      }
    }
    for (int32_t y : scratch_.on.touchedRows()) {
      for (const Span& sp : scratch_.on.row(y)) painter_.span(y, sp.x0, sp.x1, pen);
    }
  }

  // References to the caller's objects: the renderer must not outlive the call that made it.
  Painter& painter_;
  const DrawState& state_;
  Scratch& scratch_;
  const ShapeParams& shape_;
  BoxGeometry geometry_;
  DashPattern pattern_;
  RowsSink sink_;
};

}  // namespace

void drawShape(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeParams& shape) {
  if (painter.width() <= 0 || painter.height() <= 0) return;
  // Keeps the ShapeParams rule that right > left and bottom > top, which the geometry builds on.
  if (shape.right <= shape.left || shape.bottom <= shape.top) return;
  // A one-pixel solid pen, or none, lets each row be finished on its own.
  const Pen& pen = state.pen;
  if (penIsNull(pen) || (penWidth(pen) == 1 && dashPattern(pen.style).period == 0)) {
    drawShapeRows(painter, state, scratch, shape);
    return;
  }
  ShapeRenderer(painter, state, scratch, shape).draw();
}

}  // namespace gdi::raster

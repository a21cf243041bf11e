#include "gdi/raster/shape_renderer.h"

#include <algorithm>
#include <cmath>

#include "gdi/raster/line_raster.h"
#include "gdi/raster/outline_walk.h"
#include "gdi/raster/pen_stroke.h"
#include "gdi/raster/round_box.h"
#include "gdi/raster/sector.h"

namespace gdi::raster {

namespace {

// A styled outline follows its whole path to keep the dash pattern right,
// up to this many rows; taller shapes walk only the rows on the bitmap.
constexpr int64_t kStyledWalkRows = int64_t{1} << 18;

bool isCurved(ShapeKind k) { return k == ShapeKind::Arc || k == ShapeKind::Chord || k == ShapeKind::Pie; }

// The corner ellipse of a shape on a box of the given size: a rounded
// rectangle's own, as large as the box for ellipses and arcs, none for a
// rectangle.
struct Corners {
  int64_t w, h;
};
Corners cornersOf(const ShapeSpec& s, int64_t boxW, int64_t boxH) {
  switch (s.kind) {
    case ShapeKind::Rectangle: return {0, 0};
    case ShapeKind::RoundRect: return {s.cornerW, s.cornerH};
    default: return {boxW, boxH};
  }
}

struct Pixel {
  int64_t x = 0, y = 0;
};

// One box's geometry: the pixels it covers and its arc's ends.
struct BoxGeometry {
  int64_t left, top, right, bottom;
  RoundBox cover;
  Vec centre;  // doubled
  Vec start, end;  // radial directions, doubled
  Pixel startPixel, endPixel, centrePixel;

  BoxGeometry(const ShapeSpec& s, int64_t l, int64_t t, int64_t r, int64_t b)
      : left(l), top(t), right(r), bottom(b) {
    const Corners c = cornersOf(s, r - l, b - t);
    cover = RoundBox::covering(l, t, r, b, c.w, c.h);
    centre = {l + r, t + b};
    if (!isCurved(s.kind)) return;
    start = {doubledCentre(s.startX) - centre.x, doubledCentre(s.startY) - centre.y};
    end = {doubledCentre(s.endX) - centre.x, doubledCentre(s.endY) - centre.y};
    startPixel = arcEnd(start);
    endPixel = arcEnd(end);
    centrePixel = {lastPixelAtOrBefore(centre.x), lastPixelAtOrBefore(centre.y)};
  }

  Sector sector() const { return Sector(centre, start, end); }

  // Where the ray from the centre along d meets the path through the
  // outermost pixels.
  Pixel arcEnd(Vec d) const {
    if (d.x == 0 && d.y == 0) d = {1, 0};
    const long double a = static_cast<long double>(right - left - 1), b = static_cast<long double>(bottom - top - 1);
    auto term = [](long double v, long double axis) {
      if (v == 0) return 0.0L;
      return axis == 0 ? INFINITY : (v / axis) * (v / axis);
    };
    const long double q = term(d.x, a) + term(d.y, b);
    const long double t = (q > 0 && std::isfinite(q)) ? 1.0L / std::sqrt(q) : 0.0L;
    auto toPixel = [](long double doubled) {
      const long double p = std::floor(std::clamp(doubled, -1e15L, 1e15L) / 2);
      return static_cast<int64_t>(p);
    };
    return {toPixel(centre.x + t * d.x), toPixel(centre.y + t * d.y)};
  }
};

// The straight parts of a chord or pie outline, after the arc.
int closingLines(const ShapeSpec& s, const BoxGeometry& g, Pixel (&points)[3]) {
  if (s.kind == ShapeKind::Chord) {
    points[0] = g.endPixel, points[1] = g.startPixel;
    return 2;
  }
  if (s.kind == ShapeKind::Pie) {
    points[0] = g.endPixel, points[1] = g.centrePixel, points[2] = g.startPixel;
    return 3;
  }
  return 0;
}

// Gaps are kept in either background mode: the brush leaves them alone.
struct RowsSink {
  SpanRows& onRows;
  SpanRows& offRows;
  void on(int32_t y, int32_t x0, int32_t x1) { onRows.add(y, x0, x1); }
  void off(int32_t y, int32_t x0, int32_t x1) { offRows.add(y, x0, x1); }
};

class ShapeRenderer {
 public:
  ShapeRenderer(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeSpec& shape)
      : painter_(painter), state_(state), scratch_(scratch), shape_(shape),
        geometry_(shape, shape.left, shape.top, shape.right, shape.bottom),
        pattern_(penWidth(state.pen) > 1 ? DashPattern{} : dashPattern(state.pen.style)),
        sink_{scratch.on, scratch.off} {}

  void draw() {
    if (drawPlain()) return;
    scratch_.on.reset(painter_.width(), painter_.height());
    scratch_.off.reset(painter_.width(), painter_.height());
    if (!penIsNull(state_.pen)) {
      if (penWidth(state_.pen) > 1) {
        strokeWide();
      } else {
        strokeThin();
      }
    }
    scratch_.on.finish();
    scratch_.off.finish();
    if (shape_.kind != ShapeKind::Arc && state_.brush.style != BrushStyle::Null) fillInterior();
    paintPen();
  }

 private:
  // Rectangles, rounded rectangles and ellipses with a one-pixel solid pen:
  // outline and interior are apart on every row by construction, so they go
  // straight to the bitmap.
  bool drawPlain() {
    if (isCurved(shape_.kind) || penIsNull(state_.pen) || penWidth(state_.pen) > 1 || pattern_.period > 0) return false;
    const BrushFill brush = state_.brush.style == BrushStyle::Null
                                ? BrushFill{}
                                : BrushFill::make(state_.brush, state_.rop2, state_.bkMode, state_.bkColor);
    const PixelOp pen = PixelOp::make(state_.rop2, state_.pen.color);
    const RoundBox& box = geometry_.cover;
    int64_t y = visibleFirst(box.firstRow());
    ColumnRange above = box.row(y - 1), here = box.row(y), below = box.row(y + 1);
    for (; y <= visibleLast(box.lastRow()); ++y) {
      const OutlineRow o = outlineFrom(box, above, here, below);
      if (!o.left.empty()) painter_.clippedSpan(y, o.left.first, o.left.last + 1, pen);
      if (!o.right.empty()) painter_.clippedSpan(y, o.right.first, o.right.last + 1, pen);
      if (!o.interior.empty() && brush.kind != BrushFill::Kind::None)
        painter_.clippedBrushSpan(y, o.interior.first, o.interior.last + 1, brush);
      above = here;
      here = below;
      below = box.row(y + 2);
    }
    return true;
  }

  int64_t visibleFirst(int64_t first) const { return std::max<int64_t>(first, 0); }
  int64_t visibleLast(int64_t last) const { return std::min<int64_t>(last, painter_.height() - 1); }

  Sector outlineSector() const { return isCurved(shape_.kind) ? geometry_.sector() : Sector(); }

  // --- one-pixel pens

  void strokeThin() {
    int64_t phase = 0;
    if (pattern_.period > 0 && shape_.kind == ShapeKind::Rectangle) {
      phase = strokeRectanglePath();
    } else if (pattern_.period > 0) {
      phase = strokeStyledOutline();
    } else {
      strokeSolidOutline();
    }
    Pixel points[3];
    const int n = closingLines(shape_, geometry_, points);
    for (int i = 0; i + 1 < n; ++i) phase = strokeLine(points[i], points[i + 1], phase, i + 2 == n);
  }

  void strokeSolidOutline() {
    const Sector sector = outlineSector();
    const RoundBox& box = geometry_.cover;
    ColumnRange runs[2], parts[2];
    for (int64_t y = visibleFirst(box.firstRow()); y <= visibleLast(box.lastRow()); ++y) {
      const OutlineRow row = outlineRow(box, y);
      const int sectorCount = sector.row(y, runs);
      for (const ColumnRange& piece : {row.left, row.right}) {
        if (piece.empty()) continue;
        const int n = clipToSector(piece, runs, sectorCount, parts);
        for (int i = 0; i < n; ++i) scratch_.on.add(y, parts[i].first, parts[i].last + 1);
      }
    }
  }

  // The dash pattern starts at the arc's start point (the rightmost point of
  // a whole ellipse) and runs counter-clockwise.
  int64_t strokeStyledOutline() {
    const RoundBox& box = geometry_.cover;
    int64_t first = box.firstRow(), last = box.lastRow();
    if (last - first + 1 > kStyledWalkRows) first = visibleFirst(first), last = visibleLast(last);
    const Sector sector = outlineSector();
    // In-arc pixels before the walk first leaves the arc belong at the end
    // of the pattern when the arc runs through the walk's starting point.
    int64_t total = 0, beforeGap = 0;
    bool gap = false;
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
      const int64_t phase = index < beforeGap ? index + (total - beforeGap) : index - beforeGap;
      strokeRun(r.y, r.xFirst, r.count, r.dx, phase, pattern_, w, h, sink_);
      index += r.count;
    });
    return index;
  }

  // A styled rectangle is drawn as GDI draws it: from the top-right corner,
  // counter-clockwise.
  int64_t strokeRectanglePath() {
    const int64_t l = shape_.left, t = shape_.top, r = shape_.right - 1, b = shape_.bottom - 1;
    const Pixel corners[5] = {{r, t}, {l, t}, {l, b}, {r, b}, {r, t}};
    int64_t phase = 0;
    for (int i = 0; i < 4; ++i) phase = strokeLine(corners[i], corners[i + 1], phase, false);
    return phase;
  }

  int64_t strokeLine(Pixel a, Pixel b, int64_t phase, bool withLastPoint) {
    const int32_t w = painter_.width(), h = painter_.height();
    stepLine(a.x, a.y, b.x, b.y, w, h, [&](const LineRun& run) {
      strokeRun(run.y, run.xFirst, run.count, run.dx, phase + run.firstStep, pattern_, w, h, sink_);
    });
    const int64_t steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    if (withLastPoint) strokeRun(b.y, b.x, 1, 1, phase + steps, pattern_, w, h, sink_);
    return phase + steps;
  }

  // --- wide pens: a band around the path, round at the ends

  void strokeWide() {
    const int32_t pw = penWidth(state_.pen);
    const ShapeSpec& s = shape_;
    const Corners c = cornersOf(s, s.right - s.left, s.bottom - s.top);
    const RoundBox outer = RoundBox::penPath(s.left, s.top, s.right, s.bottom, c.w, c.h, pw, pw);
    const RoundBox inner = RoundBox::penPath(s.left, s.top, s.right, s.bottom, c.w, c.h, pw, -pw);
    const Sector sector = outlineSector();
    ColumnRange runs[2], parts[2];
    for (int64_t y = visibleFirst(outer.firstRow()); y <= visibleLast(outer.lastRow()); ++y) {
      const ColumnRange o = outer.row(y);
      if (o.empty()) continue;
      const ColumnRange i = inner.row(y);
      const int sectorCount = sector.row(y, runs);
      const ColumnRange pieces[2] = {i.empty() ? o : ColumnRange{o.first, i.first - 1},
                                     i.empty() ? ColumnRange{} : ColumnRange{i.last + 1, o.last}};
      for (const ColumnRange& piece : pieces) {
        if (piece.empty()) continue;
        const int n = clipToSector(piece, runs, sectorCount, parts);
        for (int k = 0; k < n; ++k) scratch_.on.add(y, parts[k].first, parts[k].last + 1);
      }
    }
    if (s.kind == ShapeKind::Arc && !sector.whole()) {
      strokeCapsule(geometry_.startPixel, geometry_.startPixel);
      strokeCapsule(geometry_.endPixel, geometry_.endPixel);
    }
    Pixel points[3];
    const int n = closingLines(shape_, geometry_, points);
    for (int i = 0; i + 1 < n; ++i) strokeCapsule(points[i], points[i + 1]);
  }

  void strokeCapsule(Pixel a, Pixel b) {
    raster::strokeCapsule(a.x, a.y, b.x, b.y, penWidth(state_.pen), painter_.height(),
                          [&](int64_t y, ColumnRange c) { scratch_.on.add(y, c.first, c.last + 1); });
  }

  // --- the interior

  void fillInterior() {
    const ShapeSpec& s = shape_;
    // Without a pen the interior ends one pixel short on the right and bottom.
    const bool noPen = penIsNull(state_.pen);
    const int64_t r = noPen ? s.right - 1 : s.right, b = noPen ? s.bottom - 1 : s.bottom;
    if (r <= s.left || b <= s.top) return;
    const BoxGeometry region(s, s.left, s.top, r, b);
    Sector sector;
    HalfPlane chordSide{0, 0, 0};  // everything
    if (s.kind == ShapeKind::Pie) sector = region.sector();
    if (s.kind == ShapeKind::Chord) {
      const Vec from{doubledCentre(region.endPixel.x), doubledCentre(region.endPixel.y)};
      const Vec to{doubledCentre(region.startPixel.x), doubledCentre(region.startPixel.y)};
      chordSide = HalfPlane::leftOf(from, {to.x - from.x, to.y - from.y});
    }
    const BrushFill brush = BrushFill::make(state_.brush, state_.rop2, state_.bkMode, state_.bkColor);
    const RoundBox& box = region.cover;
    const int64_t width = painter_.width();
    ColumnRange runs[2];
    for (int64_t y = visibleFirst(box.firstRow()); y <= visibleLast(box.lastRow()); ++y) {
      ColumnRange row = intersect(box.row(y), {0, width - 1});
      if (row.empty()) continue;
      row = intersect(row, chordSide.row(y));
      if (row.empty()) continue;
      const int n = sector.row(y, runs);
      const int32_t y32 = static_cast<int32_t>(y);
      for (int i = 0; i < n; ++i) {
        const ColumnRange part = intersect(row, runs[i]);
        if (part.empty()) continue;
        scratch_.spans.clear();
        subtractSpans(Span{static_cast<int32_t>(part.first), static_cast<int32_t>(part.last + 1)},
                      scratch_.on.row(y32), scratch_.spans);
        scratch_.rest.clear();
        subtractSpans(scratch_.spans, scratch_.off.row(y32), scratch_.rest);
        for (const Span& sp : scratch_.rest) painter_.brushSpan(y32, sp.x0, sp.x1, brush);
      }
    }
  }

  void paintPen() {
    const PixelOp pen = PixelOp::make(state_.rop2, state_.pen.color);
    if (state_.bkMode != BkMode::Transparent) {
      const PixelOp gap = PixelOp::make(state_.rop2, state_.bkColor);
      for (int32_t y : scratch_.off.touchedRows()) {
        scratch_.spans.clear();
        subtractSpans(scratch_.off.row(y), scratch_.on.row(y), scratch_.spans);
        for (const Span& sp : scratch_.spans) painter_.span(y, sp.x0, sp.x1, gap);
      }
    }
    for (int32_t y : scratch_.on.touchedRows()) {
      for (const Span& sp : scratch_.on.row(y)) painter_.span(y, sp.x0, sp.x1, pen);
    }
  }

  Painter& painter_;
  const DrawState& state_;
  Scratch& scratch_;
  const ShapeSpec& shape_;
  BoxGeometry geometry_;
  DashPattern pattern_;
  RowsSink sink_;
};

}  // namespace

void drawShape(Painter& painter, const DrawState& state, Scratch& scratch, const ShapeSpec& shape) {
  if (painter.width() <= 0 || painter.height() <= 0) return;
  if (shape.right <= shape.left || shape.bottom <= shape.top) return;
  ShapeRenderer(painter, state, scratch, shape).draw();
}

}  // namespace gdi::raster

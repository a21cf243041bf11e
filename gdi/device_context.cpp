// The device context's state, lines and shapes.
#include "gdi/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gdi/raster/draw_state.h"
#include "gdi/raster/line_raster.h"
#include "gdi/raster/painter.h"
#include "gdi/raster/pen_stroke.h"
#include "gdi/raster/shape_renderer.h"

namespace gdi {

namespace {

// The font a context has before one is selected, as the system font was:
// a bold sans serif, 16 pixels high.
std::shared_ptr<const Font> defaultFont() {
  // The lambda runs once, on first use, and contexts with no selected font then share its result.
  // A null from a failed create is kept as well, so it is not retried.
  static const std::shared_ptr<const Font> font = [] {
    LogFont lf;
    lf.height = 16;
    lf.weight = FW_BOLD;
    lf.faceName = "System";
    return Font::create(lf);
  }();
  return font;
}

// Sends a pen's pixels straight to the bitmap; lines never cover a pixel twice.
struct DirectSink {
  raster::Painter& painter;
  raster::PixelOp pen, gap;
  bool opaque;
  void on(int32_t y, int32_t x0, int32_t x1) { painter.span(y, x0, x1, pen); }
  // Gaps are painted only under an opaque background mode; otherwise the bitmap shows through
  // them. Their colour goes through the same raster operation as the pen.
  void off(int32_t y, int32_t x0, int32_t x1) {
    if (opaque) painter.span(y, x0, x1, gap);
  }
};

}  // namespace

DeviceContext::DeviceContext(Bitmap& target) : target_(target), scratch_(std::make_unique<raster::Scratch>()) {}
// The destructor is defined here because the header only declares Scratch, and unique_ptr needs
// the complete type to delete it.
DeviceContext::~DeviceContext() = default;

Pen DeviceContext::setPen(const Pen& pen) {
  dashPhase_ = 0;
  return std::exchange(pen_, pen);
}
Brush DeviceContext::setBrush(const Brush& brush) { return std::exchange(brush_, brush); }
std::shared_ptr<const Font> DeviceContext::font() const { return font_ ? font_ : defaultFont(); }
std::shared_ptr<const Font> DeviceContext::setFont(std::shared_ptr<const Font> font) {
  // Reading through font() hands back the default font instead of null when none was selected, so
  // the caller can use the result directly.
  std::shared_ptr<const Font> old = this->font();
  font_ = std::move(font);
  return old;
}
ColorRef DeviceContext::setTextColor(ColorRef c) { return std::exchange(textColor_, c & 0x00FFFFFFu); }
BkMode DeviceContext::setBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
ColorRef DeviceContext::setBkColor(ColorRef c) { return std::exchange(bkColor_, c & 0x00FFFFFFu); }
Rop2 DeviceContext::setRop2(Rop2 rop) { return std::exchange(rop2_, rop); }
StretchMode DeviceContext::setStretchMode(StretchMode mode) { return std::exchange(stretchMode_, mode); }

ColorRef DeviceContext::setPixel(int32_t x, int32_t y, ColorRef c) {
  // A point outside the bitmap changes neither the pixels nor the dirty rectangle.
  if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return CLR_INVALID;
  target_.setPixel(x, y, c);
  // The dirty rectangle is half-open: pixel (3, 4) adds {3, 4, 4, 5}.
  raster::unite(dirty_, {x, y, x + 1, y + 1});
  return c & 0x00FFFFFFu;
}

Rect DeviceContext::takeDirty() { return std::exchange(dirty_, Rect{}); }

Point DeviceContext::moveTo(int32_t x, int32_t y) {
  dashPhase_ = 0;
  return std::exchange(position_, Point{x, y});
}

bool DeviceContext::lineTo(int32_t x, int32_t y) {
  // The position moves before the early return, so a null pen or an empty bitmap still leaves the
  // next line starting at (x, y).
  const Point from = std::exchange(position_, Point{x, y});
  if (raster::penIsNull(pen_) || target_.empty()) return true;
  raster::Painter painter(target_, dirty_);
  const raster::PixelOp penOp = raster::PixelOp::make(rop2_, pen_.color);
  const int32_t width = raster::penWidth(pen_);
  if (width > 1) {
    // Each row arrives as an inclusive column range, hence the + 1 for the half-open span. This
    // branch ends before the dash code, so a wide pen ignores its style and leaves the dash phase
    // alone.
    raster::strokeCapsule(from.x, from.y, x, y, width, target_.height(), [&](int64_t row, raster::ColumnRange c) {
      painter.clippedSpan(row, c.first, c.last + 1, penOp);
    });
    return true;
  }
  const raster::DashPattern pattern = raster::dashPattern(pen_.style);
  // From y = 2 down to 5 this covers rows 2 to 4, and from 5 up to 2 rows 5 to 3. Equal ends give
  // an empty column. The 64-bit sums keep + 1 from overflowing at the largest coordinate.
  if (pattern.period == 0 && from.x == x) {  // solid and vertical: one column, without its last point
    if (y > from.y) painter.clippedColumn(x, from.y, y, penOp);
    else painter.clippedColumn(x, int64_t{y} + 1, int64_t{from.y} + 1, penOp);
    return true;
  }
  DirectSink sink{painter, penOp, raster::PixelOp::make(rop2_, bkColor_), bkMode_ != BkMode::Transparent};
  raster::stepLine(from.x, from.y, x, y, target_.width(), target_.height(), [&](const raster::LineRun& run) {
    // Adding the stored phase to the run's first step places it in the dash pattern as if the
    // previous line had not ended.
    raster::strokeRun(run.y, run.xFirst, run.count, run.dx, dashPhase_ + run.firstStep, pattern, target_.width(),
                      target_.height(), sink);
  });
  // The longer axis gives the number of steps: (0, 0) to (10, 4) advances the pattern by 10. The
  // differences are taken in 64 bits because two 32-bit coordinates can lie further apart than 32
  // bits hold.
  const int64_t steps = std::max(std::llabs(int64_t{x} - from.x), std::llabs(int64_t{y} - from.y));
  // A solid pen has period 0, which must not reach the modulo.
  if (pattern.period > 0) dashPhase_ = (dashPhase_ + steps) % pattern.period;
  return true;
}

// The public shape methods all end here. The parameters are taken by value, so ordering the
// corners does not affect the caller, and the renderer receives left <= right and top <= bottom.
bool DeviceContext::drawShape(raster::ShapeParams shape) {
  if (shape.left > shape.right) std::swap(shape.left, shape.right);
  if (shape.top > shape.bottom) std::swap(shape.top, shape.bottom);
  raster::DrawState state{pen_, brush_, bkMode_, bkColor_, rop2_};
  raster::Painter painter(target_, dirty_);
  raster::drawShape(painter, state, *scratch_, shape);
  return true;
}

bool DeviceContext::rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return drawShape({raster::ShapeKind::Rectangle, left, top, right, bottom});
}

bool DeviceContext::ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return drawShape({raster::ShapeKind::Ellipse, left, top, right, bottom});
}

bool DeviceContext::roundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW,
                              int32_t cornerH) {
  // The 64-bit absolute value is needed because the smallest 32-bit integer has no positive
  // counterpart in 32 bits.
  return drawShape({raster::ShapeKind::RoundRect, left, top, right, bottom, std::llabs(cornerW), std::llabs(cornerH)});
}

bool DeviceContext::arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
                        int32_t y4) {
  // The two zeros fill the corner sizes, so that the radial points land in the fields after them.
  return drawShape({raster::ShapeKind::Arc, left, top, right, bottom, 0, 0, x3, y3, x4, y4});
}

bool DeviceContext::chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
                          int32_t y4) {
  return drawShape({raster::ShapeKind::Chord, left, top, right, bottom, 0, 0, x3, y3, x4, y4});
}

bool DeviceContext::pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4,
                        int32_t y4) {
  return drawShape({raster::ShapeKind::Pie, left, top, right, bottom, 0, 0, x3, y3, x4, y4});
}

}  // namespace gdi

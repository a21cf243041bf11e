/*
 * Draws simple shapes and text into a bitmap through one device context. Each shape call sets the
 * pen it needs, and the brush if it fills, so callers need not restore anything between calls.
 * fill() and bevel() are built from box() and line(), while triangle() sets its pixels itself.
 * Text goes through useFont(), which must run before anything is measured or drawn.
 */
#include "shell/art/art_canvas.h"

#include <algorithm>
#include <cmath>

#include "gdi/brush.h"
#include "gdi/font.h"
#include "gdi/pen.h"

namespace shellart {

const std::array<ColorRef, 16> kVgaPalette = {
    rgb(0, 0, 0),       rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),
    rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
    rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255),
};

void Canvas::fill(int left, int top, int right, int bottom, ColorRef c) {
  // box() leaves out right and bottom, hence the + 1: fill(2, 4, 29, 8) becomes box(2, 4, 30, 9).
  // The outline takes the fill colour so that no frame shows.
  box(left, top, right + 1, bottom + 1, c, c);
}

void Canvas::box(int left, int top, int right, int bottom, ColorRef fillColor, ColorRef outline) {
  dc_.setPen(gdi::Pen{gdi::PenStyle::Solid, 1, outline});
  dc_.setBrush(gdi::Brush::solid(fillColor));
  dc_.rectangle(left, top, right, bottom);
}

void Canvas::ellipse(int left, int top, int right, int bottom, ColorRef fillColor, ColorRef outline) {
  dc_.setPen(gdi::Pen{gdi::PenStyle::Solid, 1, outline});
  dc_.setBrush(gdi::Brush::solid(fillColor));
  dc_.ellipse(left, top, right, bottom);
}

void Canvas::line(int x1, int y1, int x2, int y2, ColorRef c, int width) {
  dc_.setPen(gdi::Pen{gdi::PenStyle::Solid, width, c});
  dc_.moveTo(x1, y1);
  dc_.lineTo(x2, y2);
  dc_.setPixel(x2, y2, c);  // LineTo leaves out the last point
}

void Canvas::triangle(int x1, int y1, int x2, int y2, int x3, int y3, ColorRef c) {
  // Row by row: the span between the edges that cross each pixel row's centre.
  const int top = std::min({y1, y2, y3}), bottom = std::max({y1, y2, y3});
  const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  for (int y = top; y <= bottom; ++y) {
    double lo = 1e9, hi = -1e9;
    const double cy = y + 0.5;
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      const double ya = ys[i] + 0.5, yb = ys[j] + 0.5;
      // Skips edges that do not cross this row, but keeps one whose start lies on it. Each corner
      // starts one edge, so the rows of the tips and of flat sides get their ends too, and lo and
      // hi are set on every row.
      if ((cy < ya) == (cy < yb) && cy != ya) continue;
      const double t = yb == ya ? 0 : (cy - ya) / (yb - ya);
      // For (20,16), (20,24), (24,20), row 18 meets the left edge at 20 and the slanted one at t =
      // 0.5, x = 22, so pixels 20 to 22 are set.
      const double x = xs[i] + t * (xs[j] - xs[i]);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    for (int x = static_cast<int>(std::lround(lo)); x <= static_cast<int>(std::lround(hi)); ++x)
      dc_.setPixel(x, y, c);
  }
}

void Canvas::bevel(int left, int top, int right, int bottom, bool pressed) {
  const int r = right - 1, b = bottom - 1;
  // Outer ring: black frame; inner rings: light and shadow, swapped when pressed.
  box(left, top, right, bottom, kFace, kBlack);
  const ColorRef light = pressed ? kShadow : kWhite;
  // Pressed, the lower right edges take the face colour and merge with the fill.
  const ColorRef dark = pressed ? kFace : kShadow;
  for (int i = 1; i <= 2; ++i) {
    line(left + i, top + i, r - i, top + i, light);
    line(left + i, top + i, left + i, b - i, light);
    // The dark lines come after the light ones and so win the two corners they share, bottom left
    // and top right.
    line(left + i, b - i, r - i, b - i, dark);
    line(r - i, top + i, r - i, b - i, dark);
  }
}

void Canvas::useFont(int height, bool bold, bool italic) {
  gdi::LogFont f;
  f.height = height;
  f.weight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
  f.italic = italic;
  f.faceName = "Arial";
  dc_.setFont(gdi::Font::create(f));
}

void Canvas::text(int x, int y, std::string_view s, int height, ColorRef c, bool bold, bool italic) {
  useFont(height, bold, italic);
  dc_.setTextColor(c);
  dc_.setBkMode(gdi::BkMode::Transparent);
  dc_.textOut(x, y, s);
}

void Canvas::centredText(int x, int y, std::string_view s, int height, ColorRef c, bool bold) {
  useFont(height, bold, false);
  // The width depends on the selected font, so useFont() has to come first. A width of 15 starts
  // the text 7 pixels left of x.
  const int w = dc_.textExtent(s).cx;
  text(x - w / 2, y, s, height, c, bold);
}

}  // namespace shellart

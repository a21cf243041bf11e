// TextOut and the text queries of the device context.
#include <algorithm>

#include "gdi/device_context.h"
#include "gdi/raster/painter.h"

namespace gdi {

namespace {

// Sets the glyph's lit pixels with its top-left at (x, y); the rest stays.
void drawGlyph(Bitmap& bitmap, Rect& dirty, const Glyph& g, int64_t x, int64_t y, uint32_t pixel) {
  // Clips in glyph coordinates, half-open: at x = -3 an 8-wide glyph on a wide bitmap draws
  // columns 3 to 7.
  const int64_t c0 = std::max<int64_t>(0, -x), c1 = std::min<int64_t>(g.width, bitmap.width() - x);
  const int64_t r0 = std::max<int64_t>(0, -y), r1 = std::min<int64_t>(g.rows, bitmap.height() - y);
  if (c0 >= c1 || r0 >= r1) return;
  for (int64_t r = r0; r < r1; ++r) {
    const uint8_t* bits = g.bits.data() + r * g.pitch;
    // Offset by x so that out[c] is bitmap column x + c; c0 keeps that column from going negative.
    uint32_t* out = bitmap.row(static_cast<int32_t>(y + r)) + x;
    for (int64_t c = c0; c < c1; ++c) {
      if (bits[c >> 3] == 0) {
        // The loop's ++c then lands on the next byte: from c = 3 this gives 7, then 8.
        c |= 7;  // the rest of an empty byte
        continue;
      }
      if ((bits[c >> 3] >> (7 - (c & 7))) & 1) out[c] = pixel;
    }
  }
  // Marks the whole clipped glyph box, not just its lit pixels, with exclusive right and bottom
  // edges.
  raster::unite(dirty, {static_cast<int32_t>(x + c0), static_cast<int32_t>(y + r0), static_cast<int32_t>(x + c1),
                        static_cast<int32_t>(y + r1)});
}

}  // namespace

// Fails only without a font; empty text or an empty target succeeds and draws nothing. Background,
// glyphs and bars are painted in that order, each over the last.
bool DeviceContext::textOut(int32_t x, int32_t y, std::string_view text) {
  const std::shared_ptr<const Font> f = font();
  if (!f) return false;
  if (text.empty() || target_.empty()) return true;
  const TextMetrics& tm = f->metrics();
  const int64_t width = f->textExtent(text).cx;
  raster::Painter painter(target_, dirty_);
  const raster::PixelOp background = raster::PixelOp::copy(bkColor_), ink = raster::PixelOp::copy(textColor_);
  if (bkMode_ != BkMode::Transparent) {
    for (int64_t row = y; row < int64_t{y} + tm.height; ++row) painter.clippedSpan(row, x, int64_t{x} + width, background);
  }
  // y is the top of the text cell. With y = 10, ascent 12 and a glyph top of 9, the baseline is 22
  // and the glyph starts at row 13.
  const int64_t baseline = int64_t{y} + tm.ascent;
  int64_t penX = x;
  // Unsigned, so bytes from 128 up reach glyph() as 128 to 255, not as negative values.
  for (unsigned char c : text) {
    const Glyph& g = f->glyph(c);
    if (penX + g.left < target_.width() && penX + g.left + g.width > 0)
      drawGlyph(target_, dirty_, g, penX + g.left, baseline - g.top, ink.a);
    // Advances even for glyphs skipped as off the target, so later ones keep their place.
    penX += g.advance;
  }
  // Fills lineThickness() rows downwards from baseline + offset, across the full text extent
  // including spaces.
  auto bar = [&](int64_t offset) {
    for (int32_t i = 0; i < f->lineThickness(); ++i)
      painter.clippedSpan(baseline + offset + i, x, int64_t{x} + width, ink);
  };
  if (tm.underlined) bar(f->underlineOffset());
  if (tm.struckOut) bar(f->strikeOutOffset());
  return true;
}

std::string DeviceContext::textFace() const {
  // The local shared pointer keeps the font alive while its name is read; without a font the
  // result is empty.
  const std::shared_ptr<const Font> f = font();
  return f ? f->faceName() : std::string();
}

TextMetrics DeviceContext::textMetrics() const {
  const std::shared_ptr<const Font> f = font();
  return f ? f->metrics() : TextMetrics{};
}

Size DeviceContext::textExtent(std::string_view text) const {
  const std::shared_ptr<const Font> f = font();
  return f ? f->textExtent(text) : Size{};
}

}  // namespace gdi

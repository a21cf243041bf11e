// PatBlt, BitBlt, StretchBlt and StretchDIBits.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/raster/painter.h"

namespace gdi {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Normalised extent along one axis: the start, a positive length and
// whether it was given backwards.
struct Extent {
  int64_t start, length;
  bool reversed;
};
Extent extentOf(int64_t start, int64_t length) {
  return length < 0 ? Extent{start + length, -length, true} : Extent{start, length, false};
}

// The ROP3 of one pixel, for the operations without a fast path.
uint32_t rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r | kOpaque;
}

// A ROP3 that ignores the source is a ROP2 of pattern and destination.
Rop2 rop2Of(uint8_t code) {
  const int table = (code & 1) | ((code >> 1) & 1) << 1 | ((code >> 4) & 1) << 2 | ((code >> 5) & 1) << 3;
  return static_cast<Rop2>(table + 1);
}

// Which source pixels land on each destination column (or row): a run of
// one when stretching, several when shrinking; empty where the source
// bitmap ends.
struct SourceRun {
  int32_t first, count;
};
void mapAxis(const Extent& dst, const Extent& src, int64_t visibleFirst, int64_t visibleEnd, int32_t sourceSize,
             std::vector<SourceRun>& out) {
  out.clear();
  const bool mirror = dst.reversed != src.reversed;
  for (int64_t p = visibleFirst; p < visibleEnd; ++p) {
    int64_t i = p - dst.start;
    if (mirror) i = dst.length - 1 - i;
    const int64_t j0 = static_cast<int64_t>(static_cast<__int128>(i) * src.length / dst.length);
    const int64_t j1 = std::max(j0 + 1, static_cast<int64_t>(static_cast<__int128>(i + 1) * src.length / dst.length));
    const int64_t a = std::max<int64_t>(src.start + j0, 0), b = std::min<int64_t>(src.start + j1, sourceSize);
    out.push_back(a < b ? SourceRun{static_cast<int32_t>(a), static_cast<int32_t>(b - a)} : SourceRun{0, 0});
  }
}

// Shrinking keeps or merges what falls together, as the stretch mode says.
uint32_t combine(StretchMode mode, uint32_t a, uint32_t b) {
  switch (mode) {
    case StretchMode::BlackOnWhite: return a & b;
    case StretchMode::WhiteOnBlack: return a | b;
    default: return a;
  }
}

// The pattern's pixel at (x, y): the brush colour, or the background in a
// hatch's gaps. Blits other than PatBlt fill the gaps in either mode.
class PatternSource {
 public:
  PatternSource(const Brush& brush, ColorRef background)
      : brush_(brush), fore_(toPixel(brush.color)), back_(toPixel(background)) {}
  uint32_t at(int64_t x, int64_t y) const {
    if (brush_.style != BrushStyle::Hatched) return fore_;
    return ((hatchRowBits(brush_.hatch, static_cast<int32_t>(y & 7)) >> (7 - (x & 7))) & 1) ? fore_ : back_;
  }

 private:
  const Brush& brush_;
  uint32_t fore_, back_;
};

template <class Op>
void blendRow(uint32_t* d, const uint32_t* s, int32_t n, Op op) {
  for (int32_t i = 0; i < n; ++i) d[i] = op(s[i], d[i]) | kOpaque;
}

// One destination row against a row of source pixels, by the ROP.
void applyRow(uint8_t code, uint32_t* d, const uint32_t* s, int32_t n, int64_t x, int64_t y,
              const std::optional<PatternSource>& pattern) {
  switch (code) {
    case 0xCC: std::memcpy(d, s, sizeof(uint32_t) * n); return;
    case 0xEE: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return a | b; }); return;
    case 0x88: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return a & b; }); return;
    case 0x66: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return a ^ b; }); return;
    case 0x44: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return a & ~b; }); return;
    case 0x33: blendRow(d, s, n, [](uint32_t a, uint32_t) { return ~a; }); return;
    case 0x11: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return ~(a | b); }); return;
    case 0xBB: blendRow(d, s, n, [](uint32_t a, uint32_t b) { return ~a | b; }); return;
    default: break;
  }
  for (int32_t i = 0; i < n; ++i) d[i] = rop3(code, pattern ? pattern->at(x + i, y) : 0, s[i], d[i]);
}

}  // namespace

bool DeviceContext::patBlt(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rop) {
  const uint8_t code = rop3Code(rop);
  if (rop3UsesSource(code)) return false;
  const Extent ex = extentOf(x, w), ey = extentOf(y, h);
  const int64_t x0 = std::max<int64_t>(ex.start, 0), x1 = std::min<int64_t>(ex.start + ex.length, target_.width());
  const int64_t y0 = std::max<int64_t>(ey.start, 0), y1 = std::min<int64_t>(ey.start + ey.length, target_.height());
  if (x0 >= x1 || y0 >= y1) return true;
  raster::Painter painter(target_, dirty_);
  const Rop2 rop2 = rop2Of(code);
  if (!rop3UsesPattern(code)) {
    const raster::PixelOp op = raster::PixelOp::make(rop2, 0);
    for (int64_t row = y0; row < y1; ++row)
      painter.span(static_cast<int32_t>(row), static_cast<int32_t>(x0), static_cast<int32_t>(x1), op);
    return true;
  }
  const raster::BrushFill fill = raster::BrushFill::make(brush_, rop2, bkMode_, bkColor_);
  for (int64_t row = y0; row < y1; ++row)
    painter.brushSpan(static_cast<int32_t>(row), static_cast<int32_t>(x0), static_cast<int32_t>(x1), fill);
  return true;
}

bool DeviceContext::bitBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& source, int32_t sx, int32_t sy,
                           uint32_t rop) {
  // Backward extents count from the other corner in both bitmaps; no mirror.
  int64_t dx = x, dy = y, srcX = sx, srcY = sy, width = w, height = h;
  if (width < 0) dx += width, srcX += width, width = -width;
  if (height < 0) dy += height, srcY += height, height = -height;
  auto clamp32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  if (dx != clamp32(dx) || dy != clamp32(dy) || srcX != clamp32(srcX) || srcY != clamp32(srcY) ||
      width != clamp32(width) || height != clamp32(height))
    return true;  // wholly off any bitmap
  return stretchBlt(clamp32(dx), clamp32(dy), clamp32(width), clamp32(height), source, clamp32(srcX), clamp32(srcY),
                    clamp32(width), clamp32(height), rop);
}

bool DeviceContext::stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& source, int32_t sx,
                               int32_t sy, int32_t sw, int32_t sh, uint32_t rop) {
  const uint8_t code = rop3Code(rop);
  if (!rop3UsesSource(code)) return patBlt(x, y, w, h, rop);
  if (w == 0 || h == 0 || sw == 0 || sh == 0 || source.empty()) return true;
  const Extent ex = extentOf(x, w), ey = extentOf(y, h), sxe = extentOf(sx, sw), sye = extentOf(sy, sh);
  const int64_t x0 = std::max<int64_t>(ex.start, 0), x1 = std::min<int64_t>(ex.start + ex.length, target_.width());
  const int64_t y0 = std::max<int64_t>(ey.start, 0), y1 = std::min<int64_t>(ey.start + ey.length, target_.height());
  if (x0 >= x1 || y0 >= y1) return true;

  // Blitting a bitmap onto itself reads from a copy.
  std::optional<Bitmap> copy;
  const Bitmap& src = &source == &target_ ? copy.emplace(source) : source;
  std::vector<SourceRun> columns, rows;
  mapAxis(ex, sxe, x0, x1, src.width(), columns);
  mapAxis(ey, sye, y0, y1, src.height(), rows);
  std::optional<PatternSource> pattern;
  if (rop3UsesPattern(code)) {
    if (brush_.style == BrushStyle::Null) return true;
    pattern.emplace(brush_, bkColor_);
  }

  const bool plainColumns = !ex.reversed && !sxe.reversed && ex.length == sxe.length && sxe.start >= 0 &&
                            sxe.start + sxe.length <= src.width();
  const int32_t n = static_cast<int32_t>(x1 - x0);
  // Runs of destination columns that have a source, the same on every row.
  std::vector<std::pair<int32_t, int32_t>> present;
  bool singleColumns = true;
  for (int32_t i = 0; i < n;) {
    if (columns[i].count == 0) {
      ++i;
      continue;
    }
    int32_t j = i;
    for (; j < n && columns[j].count > 0; ++j) singleColumns &= columns[j].count == 1;
    present.emplace_back(i, j);
    i = j;
  }
  std::vector<uint32_t> line(static_cast<size_t>(n));
  SourceRun lineRows{-1, 0};  // the source rows `line` was gathered from
  raster::Painter painter(target_, dirty_);
  for (int64_t row = y0; row < y1; ++row) {
    const SourceRun r = rows[row - y0];
    if (r.count == 0) continue;
    uint32_t* d = target_.row(static_cast<int32_t>(row)) + x0;
    const int32_t y32 = static_cast<int32_t>(row);
    if (plainColumns && r.count == 1) {
      applyRow(code, d, src.row(r.first) + (sxe.start + (x0 - ex.start)), n, x0, row, pattern);
      painter.touch(y32, static_cast<int32_t>(x0), static_cast<int32_t>(x1));
      continue;
    }
    // Gather the source pixels of these columns once for every run of
    // destination rows they repeat on, merging what shrinks together.
    if (r.first != lineRows.first || r.count != lineRows.count) {
      lineRows = r;
      for (const auto& [i0, i1] : present) {
        if (singleColumns && r.count == 1) {
          const uint32_t* s = src.row(r.first);
          for (int32_t i = i0; i < i1; ++i) line[i] = s[columns[i].first];
          continue;
        }
        for (int32_t i = i0; i < i1; ++i) {
          const SourceRun c = columns[i];
          uint32_t v = src.row(r.first)[c.first];
          for (int32_t k = 0; k < r.count; ++k) {
            const uint32_t* s = src.row(r.first + k) + c.first;
            for (int32_t m = 0; m < c.count; ++m) v = combine(stretchMode_, v, s[m]);
          }
          line[i] = v;
        }
      }
    }
    for (const auto& [i0, i1] : present) {
      applyRow(code, d + i0, line.data() + i0, i1 - i0, x0 + i0, row, pattern);
      painter.touch(y32, static_cast<int32_t>(x0 + i0), static_cast<int32_t>(x0 + i1));
    }
  }
  return true;
}

bool DeviceContext::stretchDIBits(int32_t x, int32_t y, int32_t w, int32_t h, const Dib& dib) {
  if (dib.image.empty()) return false;
  return stretchBlt(x, y, w, h, dib.image, 0, 0, dib.width(), dib.height(), SRCCOPY);
}

}  // namespace gdi

#pragma once
// A painter over one bitmap with GDI's drawing state and pixel rules:
// rectangles and ellipses leave out their right and bottom edge, LineTo its
// last point; arcs run counter-clockwise; everything clips to the bitmap and
// any 32-bit coordinate is safe. The context remembers the rectangle it has
// changed, so the caller can present just that part.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gdi/bitmap.h"
#include "gdi/bmp.h"
#include "gdi/brush.h"
#include "gdi/font.h"
#include "gdi/pen.h"
#include "gdi/raster_ops.h"
#include "gdi/types.h"

namespace gdi {

namespace raster {
struct Scratch;
struct ShapeParams;
}

class DeviceContext {
 public:
  explicit DeviceContext(Bitmap& target);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  Bitmap& target() { return target_; }

  // Drawing state. Each setter returns the value it replaces.
  const Pen& pen() const { return pen_; }
  Pen setPen(const Pen& pen);
  const Brush& brush() const { return brush_; }
  Brush setBrush(const Brush& brush);
  // The selected font; the default font while none is selected. Null only
  // when no font at all can be loaded.
  std::shared_ptr<const Font> font() const;
  // Null selects the default font again.
  std::shared_ptr<const Font> setFont(std::shared_ptr<const Font> font);
  ColorRef textColor() const { return textColor_; }
  ColorRef setTextColor(ColorRef c);
  BkMode bkMode() const { return bkMode_; }
  BkMode setBkMode(BkMode mode);
  ColorRef bkColor() const { return bkColor_; }
  ColorRef setBkColor(ColorRef c);
  Rop2 rop2() const { return rop2_; }
  Rop2 setRop2(Rop2 rop);
  StretchMode stretchMode() const { return stretchMode_; }
  StretchMode setStretchMode(StretchMode mode);

  // Lines. The dash pattern of a styled pen runs on from one LineTo to the
  // next; MoveTo and selecting a pen start it again.
  Point currentPosition() const { return position_; }
  Point moveTo(int32_t x, int32_t y);
  bool lineTo(int32_t x, int32_t y);

  // Shapes: bounding box (either corner first), outline with the pen,
  // interior with the brush. Arc, Chord and Pie take two radial points and
  // run counter-clockwise from the first to the second.
  bool rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool roundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerW, int32_t cornerH);
  bool arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  bool chord(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  bool pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x3, int32_t y3, int32_t x4, int32_t y4);

  // Fills with the brush the 4-connected area around (x, y) up to pixels of
  // the border colour. False when the seed is outside or is the border.
  bool floodFill(int32_t x, int32_t y, ColorRef border);

  // Blits. Negative widths and heights of PatBlt and BitBlt count from the
  // other corner; StretchBlt and StretchDIBits mirror the picture when the
  // source and destination extents differ in sign.
  bool patBlt(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rop);
  bool bitBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& source, int32_t sx, int32_t sy, uint32_t rop);
  bool stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& source, int32_t sx, int32_t sy, int32_t sw,
                  int32_t sh, uint32_t rop);
  // The whole decoded BMP into the destination rectangle, SRCCOPY.
  bool stretchDIBits(int32_t x, int32_t y, int32_t w, int32_t h, const Dib& dib);

  // Text: Windows-1252 bytes, (x, y) the top-left of the first cell.
  bool textOut(int32_t x, int32_t y, std::string_view text);
  std::string textFace() const;
  TextMetrics textMetrics() const;
  Size textExtent(std::string_view text) const;

  ColorRef getPixel(int32_t x, int32_t y) const { return target_.pixel(x, y); }
  ColorRef setPixel(int32_t x, int32_t y, ColorRef c);

  // The rectangle changed since the last call (empty when nothing was).
  Rect takeDirty();
  const Rect& dirty() const { return dirty_; }

 private:
  bool drawShape(raster::ShapeParams shape);

  Bitmap& target_;
  Pen pen_;
  Brush brush_;
  std::shared_ptr<const Font> font_;
  ColorRef textColor_ = rgb(0, 0, 0);
  BkMode bkMode_ = BkMode::Opaque;
  ColorRef bkColor_ = rgb(255, 255, 255);
  Rop2 rop2_ = Rop2::CopyPen;
  StretchMode stretchMode_ = StretchMode::BlackOnWhite;
  Point position_;
  int64_t dashPhase_ = 0;
  Rect dirty_;
  std::unique_ptr<raster::Scratch> scratch_;
};

}  // namespace gdi

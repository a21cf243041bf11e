#pragma once
// Drawing helpers for the shell's artwork, on top of the raster engine: flat
// boxes, the bevels of a push button, centred captions, filled triangles.
#include <array>
#include <string_view>

#include "gdi/desktop_colors.h"
#include "gdi/device_context.h"

namespace shellart {

using gdi::ColorRef;
using gdi::rgb;

// The sixteen colours of a VGA display, in the order 4-bit files use.
extern const std::array<ColorRef, 16> kVgaPalette;

using gdi::kBlack;
using gdi::kFace;
using gdi::kNavy;
using gdi::kShadow;
using gdi::kWhite;

class Canvas {
 public:
  explicit Canvas(gdi::Bitmap& target) : dc_(target) {}
  gdi::DeviceContext& dc() { return dc_; }

  // Every pixel from left, top to right, bottom, both included.
  void fill(int left, int top, int right, int bottom, ColorRef c);
  // A box with a one-pixel outline; right and bottom excluded, as GDI's are.
  void box(int left, int top, int right, int bottom, ColorRef fillColor, ColorRef outline);
  void ellipse(int left, int top, int right, int bottom, ColorRef fillColor, ColorRef outline);
  void line(int x1, int y1, int x2, int y2, ColorRef c, int width = 1);
  void triangle(int x1, int y1, int x2, int y2, int x3, int y3, ColorRef c);
  // The edges of a push button: raised, or pressed in.
  void bevel(int left, int top, int right, int bottom, bool pressed);
  // Text in Arial (Liberation Sans), its cell's top-left at x, y.
  void text(int x, int y, std::string_view s, int height, ColorRef c, bool bold = false, bool italic = false);
  // The same, centred on x.
  void centredText(int x, int y, std::string_view s, int height, ColorRef c, bool bold = false);

 private:
  void useFont(int height, bool bold, bool italic);
  gdi::DeviceContext dc_;
};

}  // namespace shellart

/*
 * Paints the editor's button faces, palette strip and selection mark anew at each request.
 * LoadEditPicture turns a name into a kind of picture and, for buttons, a number and a raised or
 * pressed state. A button is built in layers: the bevel fills the whole face first, then the glyph
 * goes on top. The helpers leave their pen or brush selected in the device context, so a shape
 * must choose its own before it is drawn.
 */
#include "iconeditor/edit/resources/edit_pictures.h"

#include <charconv>
#include <functional>

#include "gdi/desktop_colors.h"
#include "gdi/device_context.h"
#include "iconeditor/model/palettes.h"

namespace icon::edit {

namespace {
// Step from one swatch to the next; 21 less the 19 of the swatch leaves a gap of 2 pixels.
constexpr int kCell = 21;
constexpr int kSwatch = 19;

// Right and bottom are exclusive: l 2 and r 5 fill columns 2, 3 and 4.
void box(gdi::DeviceContext& dc, int l, int t, int r, int b, gdi::ColorRef c) {
  dc.setBrush(gdi::Brush::solid(c));
  dc.patBlt(l, t, r - l, b - t, gdi::PATCOPY);
}

// Outline and filling share one colour; unfilled, the null brush leaves the inside as it was.
void use(gdi::DeviceContext& dc, gdi::ColorRef pen, bool filled) {
  dc.setPen({gdi::PenStyle::Solid, 1, pen});
  dc.setBrush(filled ? gdi::Brush::solid(pen) : gdi::Brush::null());
}

void line(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2) {
  dc.moveTo(x1, y1);
  dc.lineTo(x2, y2);
}

// Black with white dots, or white with black ones: how screen pixels look.
void screenPattern(gdi::DeviceContext& dc, int l, int t, int r, int b, bool inverse) {
  box(dc, l, t, r, b, inverse ? gdi::kWhite : gdi::kBlack);
  // Dots begin two pixels in and repeat every four, so a 19-pixel swatch has them at offsets 2, 6,
  // 10, 14 and 18.
  for (int y = t + 2; y < b; y += 4) {
    for (int x = l + 2; x < r; x += 4) dc.setPixel(x, y, inverse ? gdi::kBlack : gdi::kWhite);
  }
}

// The bevel of a push button, raised or pressed in.
void bevel(gdi::DeviceContext& dc, int w, int h, bool pressed) {
  // The order counts, because later strips cover the ends of earlier ones: the bottom and right
  // edges take the two corners they share with the light edges. Raised, those edges are black
  // outside and shadow inside; pressed, both rings there are white and the top and left turn to
  // shadow.
  box(dc, 0, 0, w, h, gdi::kFace);
  const gdi::ColorRef light = pressed ? gdi::kShadow : gdi::kWhite;
  const gdi::ColorRef dark = pressed ? gdi::kWhite : gdi::kShadow;
  box(dc, 0, 0, w, 1, light);
  box(dc, 0, 0, 1, h, light);
  box(dc, 0, h - 1, w, h, pressed ? gdi::kWhite : gdi::kBlack);
  box(dc, w - 1, 0, w, h, pressed ? gdi::kWhite : gdi::kBlack);
  box(dc, 1, h - 2, w - 1, h - 1, dark);
  box(dc, w - 2, 1, w - 1, h - 1, dark);
}

// The glyph of each tool, drawn with its top-left at (0, 0) of a 32 x 32 face.
void toolGlyph(gdi::DeviceContext& dc, int number, int o) {
  switch (number) {
    case 1: case 2: case 3: {  // pens: squares of 1, 3 and 5 pixels, drawn larger
      // Half the side of the drawn square: number 2 gives 3, so the box runs from 13 to 18 and is
      // 6 pixels wide.
      const int half = number == 1 ? 1 : number == 2 ? 3 : 5;
      box(dc, 16 - half + o, 16 - half + o, 16 + half + o, 16 + half + o, gdi::kBlack);
      break;
    }
    case 4:
      use(dc, gdi::kBlack, false);
      line(dc, 7 + o, 24 + o, 25 + o, 6 + o);
      // A second line one pixel to the right thickens the stroke, as the pen itself is one pixel
      // wide.
      line(dc, 8 + o, 24 + o, 26 + o, 6 + o);
      break;
    case 5: case 6:
      use(dc, gdi::kBlack, number == 6);
      dc.rectangle(7 + o, 9 + o, 25 + o, 23 + o);
      break;
    case 7: case 8:
      use(dc, gdi::kBlack, number == 8);
      dc.ellipse(6 + o, 9 + o, 26 + o, 23 + o);
      break;
    case 9:  // a tipped paint can pouring
      use(dc, gdi::kBlack, false);
      line(dc, 8 + o, 14 + o, 15 + o, 7 + o);
      line(dc, 15 + o, 7 + o, 23 + o, 15 + o);
      line(dc, 23 + o, 15 + o, 16 + o, 22 + o);
      line(dc, 16 + o, 22 + o, 8 + o, 14 + o);
      use(dc, gdi::kBlack, true);
      dc.ellipse(22 + o, 17 + o, 27 + o, 26 + o);
      break;
    case 10:  // one colour becomes another
      use(dc, gdi::kBlack, true);
      dc.rectangle(5 + o, 6 + o, 14 + o, 15 + o);
      use(dc, gdi::kBlack, false);
      dc.rectangle(18 + o, 17 + o, 27 + o, 26 + o);
      line(dc, 10 + o, 18 + o, 10 + o, 22 + o);
      line(dc, 10 + o, 22 + o, 16 + o, 22 + o);
      line(dc, 14 + o, 20 + o, 16 + o, 22 + o);
      line(dc, 14 + o, 24 + o, 16 + o, 22 + o);
      break;
    default:
      break;
  }
}

// The capture button, 40 x 30: a small camera.
void captureGlyph(gdi::DeviceContext& dc, int o) {
  use(dc, gdi::kBlack, true);
  dc.rectangle(8 + o, 8 + o, 16 + o, 11 + o);
  use(dc, gdi::kBlack, false);
  dc.rectangle(7 + o, 10 + o, 33 + o, 23 + o);
  dc.ellipse(14 + o, 11 + o, 26 + o, 22 + o);
  use(dc, gdi::kShadow, true);
  dc.ellipse(17 + o, 14 + o, 23 + o, 20 + o);
}

// Number 11 is the capture button, whose face is 40 x 30 rather than 32 x 32. ToolButton takes its
// fixed size from the raised picture, so a change here also resizes the widget.
gdi::Bitmap buttonPicture(int number, bool pressed) {
  const bool capture = number == 11;
  gdi::Bitmap picture(capture ? 40 : 32, capture ? 30 : 32);
  gdi::DeviceContext dc(picture);
  bevel(dc, picture.width(), picture.height(), pressed);
  const int shift = pressed ? 1 : 0;
  if (capture) captureGlyph(dc, shift);
  else toolGlyph(dc, number, shift);
  return picture;
}

// 9 columns by 2 rows of 19-pixel swatches, 21 pixels apart: the sixteen
// drawing colours, then screen above inverse screen.
gdi::Bitmap colorStrip() {
  // 8 x 21 + 19 gives a width of 187, and 21 + 19 a height of 40, since no gap follows the last
  // swatch. The face colour given here is what shows in the gaps.
  gdi::Bitmap strip(8 * kCell + kSwatch, kCell + kSwatch, gdi::kFace);
  gdi::DeviceContext dc(strip);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 9; ++column) {
      const int l = column * kCell, t = row * kCell;
      // Row 1, column 3 takes palette entry 11. The ninth column has no palette entry and shows
      // the screen patterns instead.
      if (column < 8) box(dc, l, t, l + kSwatch, t + kSwatch, DrawPalette[static_cast<size_t>(row * 8 + column)]);
      else screenPattern(dc, l, t, l + kSwatch, t + kSwatch, row == 1);
      // The frame must follow the filling, which would otherwise cover it.
      use(dc, gdi::kBlack, false);
      dc.rectangle(l, t, l + kSwatch, t + kSwatch);
    }
  }
  return strip;
}

// Inverted over a swatch: a two-pixel ring flips, the middle stays.
gdi::Bitmap halo() {
  gdi::Bitmap mark(kSwatch, kSwatch, gdi::kWhite);
  gdi::DeviceContext dc(mark);
  box(dc, 2, 2, kSwatch - 2, kSwatch - 2, gdi::kBlack);
  return mark;
}

// The number in "b%dBMP" or "bdwn%dBMP", 1..11; 0 otherwise.
int buttonNumber(std::string_view digits) {
  int n = 0;
  // The whole text must be a number: "3x" stops early and an empty text is an error, so both give
  // 0, as do "0" and "12".
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size() || n < 1 || n > 11) return 0;
  return n;
}
}  // namespace

gdi::Bitmap LoadEditPicture(std::string_view name) {
  if (name == "colorBMP") return colorStrip();
  if (name == "haloBMP") return halo();
  constexpr std::string_view kSuffix = "BMP";
  if (!name.ends_with(kSuffix)) return {};
  name.remove_suffix(kSuffix.size());
  // The longer prefix is tested first because it also begins with "b"; taken as raised, "bdwn3"
  // would leave "dwn3", which is no number.
  const bool pressed = name.starts_with("bdwn");
  if (!pressed && !name.starts_with("b")) return {};
  const int number = buttonNumber(name.substr(pressed ? 4 : 1));
  return number ? buttonPicture(number, pressed) : gdi::Bitmap{};
}

}  // namespace icon::edit

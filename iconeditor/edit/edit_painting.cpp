// The Edit window's picture: the magnified grid with its screen dots, the
// true-size preview box, the palette strip, the two colour swatches and the
// sunken frames around every area.
#include "gdi/desktop_colors.h"
#include "iconeditor/edit/edit_controller.h"
#include "iconeditor/edit/icon_drawing.h"
#include "iconeditor/model/palettes.h"

namespace icon::edit {

namespace {
constexpr int kPreviewSide = 56;
constexpr int kPreviewInset = 12;

void invertPixel(gdi::Bitmap& bitmap, int x, int y) {
  const gdi::ColorRef c = bitmap.pixel(x, y);
  if (c != gdi::CLR_INVALID) bitmap.setPixel(x, y, c ^ 0xFFFFFF);
}

void fillRect(gdi::DeviceContext& dc, const gdi::Rect& r, gdi::ColorRef c) {
  const gdi::Brush old = dc.setBrush(gdi::Brush::solid(c));
  dc.patBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, gdi::PATCOPY);
  dc.setBrush(old);
}

// One ring of one pixel around r: top and left in one colour, right and bottom in another.
void ring(gdi::DeviceContext& dc, const gdi::Rect& r, gdi::ColorRef topLeft, gdi::ColorRef bottomRight) {
  fillRect(dc, {r.left, r.top, r.right, r.top + 1}, topLeft);
  fillRect(dc, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
  fillRect(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  fillRect(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Three rings just outside the area: black, then two of grey above and left, white below and right.
void sunkenFrame(gdi::DeviceContext& dc, const gdi::Rect& area) {
  ring(dc, Inflate(area, 3), gdi::kShadow, gdi::kWhite);
  ring(dc, Inflate(area, 2), gdi::kShadow, gdi::kWhite);
  ring(dc, Inflate(area, 1), gdi::kBlack, gdi::kBlack);
}
}  // namespace

void EditController::render() {
  fillRect(*surfaceDc_, {0, 0, surface_.width(), surface_.height()}, gdi::kFace);
  paintGrid(*surfaceDc_);
  paintPreview(*surfaceDc_);
  surfaceDc_->bitBlt(layout_.palette.left, layout_.palette.top, colorStrip_.width(), colorStrip_.height(), colorStrip_,
                     0, 0, gdi::SRCCOPY);
  paintSwatch(*surfaceDc_, layout_.leftSwatch, leftColor_);
  paintSwatch(*surfaceDc_, layout_.rightSwatch, rightColor_);
  paintFrames(*surfaceDc_);
  host_.invalidate({0, 0, surface_.width(), surface_.height()});
}

void EditController::paintGrid(gdi::DeviceContext& dc) {
  const gdi::Rect& grid = layout_.grid;
  const int cell = layout_.cellSize;
  if (cell <= 0) return;
  const IconImage& image = document_.work();
  dc.stretchBlt(grid.left, grid.top, 32 * cell, 32 * cell, ColorPlaneOf(image), 0, 0, kIconSize, kIconSize,
                gdi::SRCCOPY);
  ring(dc, Inflate(grid, 1), gdi::kBlack, gdi::kBlack);
  // Screen pixels show as black cells with a white dot, inverse ones white with a black dot.
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      if (image.mask(x, y) == gdi::kWhite)
        invertPixel(surface_, grid.left + x * cell + cell / 2, grid.top + y * cell + cell / 2);
    }
  }
}

void EditController::paintPreview(gdi::DeviceContext& dc) {
  gdi::Bitmap buffer(kPreviewSide, kPreviewSide, DrawPalette[static_cast<size_t>(backgroundIndex_)]);
  gdi::DeviceContext bufferDc(buffer);
  bufferDc.bitBlt(kPreviewInset, kPreviewInset, kIconSize, kIconSize, MaskPlaneOf(document_.work()), 0, 0, gdi::SRCAND);
  bufferDc.bitBlt(kPreviewInset, kPreviewInset, kIconSize, kIconSize, ColorPlaneOf(document_.work()), 0, 0,
                  gdi::SRCINVERT);
  dc.bitBlt(layout_.preview.left, layout_.preview.top, kPreviewSide, kPreviewSide, buffer, 0, 0, gdi::SRCCOPY);
}

void EditController::paintSwatch(gdi::DeviceContext& dc, const gdi::Rect& area, int drawIndex) {
  if (drawIndex == ScreenColor || drawIndex == InverseColor) {
    paintScreenPattern(dc, area, drawIndex);
  } else {
    fillRect(dc, area, DrawPalette[static_cast<size_t>(drawIndex)]);
  }
  ring(dc, area, gdi::kBlack, gdi::kBlack);
}

void EditController::paintScreenPattern(gdi::DeviceContext& dc, const gdi::Rect& area, int drawIndex) {
  const bool screen = drawIndex == ScreenColor;
  fillRect(dc, area, screen ? gdi::kBlack : gdi::kWhite);
  const int cell = layout_.cellSize;
  if (cell <= 0) return;
  for (int y = area.top + cell / 2; y < area.bottom; y += cell) {
    for (int x = area.left + cell / 2; x < area.right; x += cell) dc.setPixel(x, y, screen ? gdi::kWhite : gdi::kBlack);
  }
}

void EditController::paintFrames(gdi::DeviceContext& dc) {
  sunkenFrame(dc, layout_.grid);
  sunkenFrame(dc, layout_.preview);
  sunkenFrame(dc, Inflate(layout_.palette, 1));
  sunkenFrame(dc, layout_.leftSwatch);
  sunkenFrame(dc, layout_.rightSwatch);
  sunkenFrame(dc, layout_.toolColumn);
  sunkenFrame(dc, layout_.buttons[kToolButtonCount - 1]);
}

}  // namespace icon::edit

#include "shell/art/tool_buttons.h"

#include "gdi/raster_ops.h"

namespace shellart {
namespace {

constexpr ColorRef kPaper = rgb(255, 255, 240);
constexpr ColorRef kInk = rgb(40, 40, 40);
constexpr ColorRef kRule = rgb(120, 150, 210);

// A sheet of paper with ruled lines: the script being edited.
void page(Canvas& c, int x, int y, int w, int h) {
  c.box(x, y, x + w, y + h, kPaper, kInk);
  for (int ly = y + 8; ly < y + h - 3; ly += 5) c.line(x + 4, ly, x + w - 5, ly, kRule);
}

void notepad(Canvas& c, int x, int y) {
  page(c, x + 8, y + 2, 26, 33);
  for (int rx = x + 11; rx < x + 33; rx += 5) c.ellipse(rx, y, rx + 4, y + 5, kWhite, kInk);  // the spiral
}

void write(Canvas& c, int x, int y) {
  page(c, x + 4, y + 2, 26, 33);
  // A pen lying across the page, nib down to the left.
  c.line(x + 17, y + 29, x + 36, y + 10, rgb(0, 0, 160), 4);
  c.line(x + 34, y + 12, x + 37, y + 9, rgb(200, 160, 40), 4);
  c.triangle(x + 14, y + 32, x + 16, y + 26, x + 20, y + 30, kInk);
}

void paintbrush(Canvas& c, int x, int y) {
  // A stroke of paint and the brush that made it.
  c.line(x + 2, y + 31, x + 14, y + 25, rgb(220, 30, 30), 4);
  c.line(x + 14, y + 25, x + 20, y + 30, rgb(220, 30, 30), 4);
  c.line(x + 22, y + 22, x + 36, y + 4, rgb(150, 90, 40), 4);   // handle
  c.box(x + 17, y + 20, x + 25, y + 28, kShadow, kInk);         // ferrule
  c.triangle(x + 14, y + 31, x + 17, y + 24, x + 22, y + 28, rgb(220, 30, 30));  // wet bristles
}

void paintShopPro(Canvas& c, int x, int y) {
  // An artist's palette with its thumb hole and dabs of colour.
  c.ellipse(x + 1, y + 4, x + 39, y + 34, rgb(222, 184, 135), kInk);
  c.ellipse(x + 22, y + 22, x + 30, y + 29, kFace, kInk);
  const ColorRef dabs[] = {rgb(230, 0, 0), rgb(255, 220, 0), rgb(0, 170, 0), rgb(0, 80, 230), rgb(160, 0, 200)};
  const int at[][2] = {{6, 13}, {13, 7}, {22, 7}, {30, 12}, {8, 22}};
  for (int i = 0; i < 5; ++i) c.ellipse(x + at[i][0], y + at[i][1], x + at[i][0] + 7, y + at[i][1] + 7, dabs[i], kInk);
}

void iconEditor(Canvas& c, int x, int y) {
  // A magnified icon: a grid of coloured cells.
  const ColorRef cells[4][4] = {{kVgaPalette[12], kVgaPalette[12], kVgaPalette[15], kVgaPalette[11]},
                                {kVgaPalette[12], kVgaPalette[14], kVgaPalette[11], kVgaPalette[11]},
                                {kVgaPalette[15], kVgaPalette[10], kVgaPalette[10], kVgaPalette[9]},
                                {kVgaPalette[10], kVgaPalette[10], kVgaPalette[9], kVgaPalette[9]}};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) c.box(x + 4 + k * 8, y + 2 + r * 8, x + 13 + k * 8, y + 11 + r * 8, cells[r][k], kInk);
}

void testScript(Canvas& c, int x, int y) {
  page(c, x + 3, y + 2, 24, 33);
  // A green "run" arrow over the page.
  c.triangle(x + 18, y + 8, x + 18, y + 32, x + 38, y + 20, kInk);
  c.triangle(x + 20, y + 11, x + 20, y + 29, x + 35, y + 20, rgb(0, 190, 0));
}

void makeRuntime(Canvas& c, int x, int y) {
  // A script becomes a program: a page, an arrow, a window.
  page(c, x, y + 10, 14, 20);
  c.line(x + 15, y + 20, x + 21, y + 20, kInk, 2);
  c.triangle(x + 20, y + 16, x + 20, y + 24, x + 24, y + 20, kInk);
  c.box(x + 24, y + 6, x + 40, y + 32, kWhite, kInk);
  c.fill(x + 25, y + 7, x + 38, y + 11, kNavy);
  c.centredText(x + 32, y + 16, "EXE", 9, rgb(160, 0, 0), true);
}

void embedIcon(Canvas& c, int x, int y) {
  // A rubber stamp over the mark it leaves.
  c.fill(x + 4, y + 30, x + 36, y + 34, rgb(200, 0, 0));
  c.ellipse(x + 14, y + 1, x + 26, y + 12, rgb(150, 90, 40), kInk);  // knob
  c.box(x + 17, y + 11, x + 23, y + 21, rgb(150, 90, 40), kInk);     // handle
  c.box(x + 7, y + 20, x + 33, y + 28, rgb(60, 60, 60), kInk);       // block
}

void help(Canvas& c, int x, int y) {
  c.ellipse(x + 4, y + 1, x + 37, y + 35, rgb(255, 240, 130), kInk);
  c.centredText(x + 20, y + 2, "?", 32, rgb(0, 0, 170), true);
}

constexpr ToolButton kButtons[] = {
    {"note", "Notepad", notepad},      {"writ", "Write", write},       {"pbrs", "Paint", paintbrush},
    {"psp", "PSP", paintShopPro},      {"icon", "Icon", iconEditor},   {"tvx", "Test", testScript},
    {"make", "Make", makeRuntime},     {"ptvx", "Embed", embedIcon},   {"help", "Help", help},
};

}  // namespace

std::span<const ToolButton> toolButtons() { return kButtons; }

gdi::Bitmap drawToolButton(const ToolButton& button, bool pressed) {
  gdi::Bitmap image(kButtonSize, kButtonSize, kFace);
  Canvas c(image);
  c.bevel(0, 0, kButtonSize, kButtonSize, pressed);
  // Pressed, the face sinks a pixel down and to the right, as push buttons do.
  const int shift = pressed ? 1 : 0;
  button.glyph(c, 12 + shift, 5 + shift);
  c.centredText(32 + shift, 44 + shift, button.caption, 13, kBlack);
  return image;
}

gdi::Bitmap drawToolbar() {
  const auto buttons = toolButtons();
  gdi::Bitmap bar(kButtonSize * static_cast<int>(buttons.size()), kButtonSize, kFace);
  gdi::DeviceContext dc(bar);
  for (size_t i = 0; i < buttons.size(); ++i)
    dc.bitBlt(static_cast<int>(i) * kButtonSize, 0, kButtonSize, kButtonSize, drawToolButton(buttons[i], false), 0, 0,
              gdi::SRCCOPY);
  return bar;
}

}  // namespace shellart

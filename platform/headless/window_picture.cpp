/*
 * Draws a window and its push buttons into bitmaps by filling rectangles and placing text.
 * clientPicture() paints the buttons over a copy of the surface; windowPicture() takes a client
 * bitmap and builds the frame, caption bar and menu bar around it. Both reach drawLabel(), which
 * gets the bare text and the underline position from plainText(). Later fills cover earlier ones,
 * so the drawing order matters throughout.
 */
#include "platform/headless/window_picture.h"

#include <algorithm>

#include "gdi/desktop_colors.h"
#include "gdi/device_context.h"
#include "gdi/font.h"

namespace platform::headless {
namespace {

// The sizes of the classic desktop the scripts were written for.
constexpr int kBorder = 1;
// Includes one row that the caption fills leave untouched: they cover rows 1 to 19, and row 20
// stays black as the dividing line.
constexpr int kCaptionHeight = 20;
constexpr int kMenuHeight = 19;  // with the line under it

// The font is made on the first call and shared afterwards. Callers test for null and then leave
// the text out.
std::shared_ptr<const gdi::Font> systemFont() {
  gdi::LogFont lf;
  lf.height = 16;
  lf.weight = gdi::FW_BOLD;
  lf.faceName = "MS Sans Serif";
  static const std::shared_ptr<const gdi::Font> font = gdi::Font::create(lf);
  return font;
}

// The right and bottom edges are exclusive, and the rectangle is clipped to the bitmap, so callers
// may pass boxes that are partly outside or empty.
void fillRect(gdi::Bitmap& b, int left, int top, int right, int bottom, gdi::ColorRef c) {
  for (int y = std::max(top, 0); y < std::min(bottom, b.height()); ++y)
    for (int x = std::max(left, 0); x < std::min(right, b.width()); ++x) b.setPixel(x, y, c);
}

// The text without its '&' markers, and where the underlined letter is.
std::string plainText(const std::string& marked, size_t& mnemonic) {
  std::string out;
  mnemonic = std::string::npos;
  for (size_t i = 0; i < marked.size(); ++i) {
    // A doubled '&' gives one literal '&', and a single '&' at the very end is kept as text. Only
    // the first marked letter counts: "Save && E&xit" becomes "Save & Exit" with the mnemonic at
    // index 8.
    if (marked[i] == '&' && i + 1 < marked.size()) {
      ++i;
      if (marked[i] != '&' && mnemonic == std::string::npos) mnemonic = out.size();
    }
    out += marked[i];
  }
  return out;
}

// Draws the text with its mnemonic underlined, centred in the box when asked.
void drawLabel(gdi::Bitmap& b, const std::string& marked, int left, int top, int right, int bottom,
               gdi::ColorRef color, bool centred) {
  auto font = systemFont();
  if (!font) return;
  gdi::DeviceContext dc(b);
  dc.setFont(font);
  dc.setTextColor(color);
  dc.setBkMode(gdi::BkMode::Transparent);
  size_t mnemonic = 0;
  const std::string text = plainText(marked, mnemonic);
  const gdi::Size extent = dc.textExtent(text);
  const int x = centred ? left + (right - left - static_cast<int>(extent.cx)) / 2 : left;
  const int y = top + (bottom - top - static_cast<int>(extent.cy)) / 2;
  dc.textOut(x, y, text);
  if (mnemonic == std::string::npos) return;
  // The underline starts where the text before the letter ends, so it is measured in the stripped
  // text, not the marked one.
  const int ux = x + static_cast<int>(dc.textExtent(text.substr(0, mnemonic)).cx);
  const int uw = static_cast<int>(dc.textExtent(text.substr(mnemonic, 1)).cx);
  // One row below the baseline, which lies the font's ascent under the top of the text.
  const int uy = y + font->metrics().ascent + 1;
  fillRect(b, ux, uy, ux + uw, uy + 1, color);
}

void drawButton(gdi::Bitmap& b, const ButtonPicture& button) {
  const int l = button.x, t = button.y, r = button.x + button.width, btm = button.y + button.height;
  if (button.width <= 0 || button.height <= 0) return;
  // Black first, then the face one pixel in, which leaves the outline. The white edges come next
  // and the two-pixel shadow last, so the shadow wins where they meet.
  fillRect(b, l, t, r, btm, gdi::kBlack);
  fillRect(b, l + 1, t + 1, r - 1, btm - 1, gdi::kFace);
  fillRect(b, l + 1, t + 1, r - 1, t + 2, gdi::kWhite);
  fillRect(b, l + 1, t + 1, l + 2, btm - 1, gdi::kWhite);
  fillRect(b, l + 1, btm - 3, r - 1, btm - 1, gdi::kShadow);
  fillRect(b, r - 3, t + 1, r - 1, btm - 1, gdi::kShadow);
  drawLabel(b, button.text, l + 2, t + 2, r - 3, btm - 3, gdi::kBlack, true);
}

void drawMenuBar(gdi::Bitmap& b, const MenuBar& menu, int left, int top, int right) {
  fillRect(b, left, top, right, top + kMenuHeight - 1, gdi::kWhite);
  fillRect(b, left, top + kMenuHeight - 1, right, top + kMenuHeight, gdi::kBlack);
  auto font = systemFont();
  if (!font) return;
  gdi::DeviceContext dc(b);
  dc.setFont(font);
  auto width = [&](const MenuItem& m) {
    size_t mnemonic = 0;
    // The 16 pixels are 8 on either side of the text; the label below starts at + 8 to match.
    return static_cast<int>(dc.textExtent(plainText(m.text, mnemonic)).cx) + 16;
  };
  int x = left;
  int end = right;
  for (const MenuItem& m : menu) {
    if (m.kind == MenuItem::Kind::Separator) continue;
    const int w = width(m);
    int at = x;
    // The end moves left before it is used, so the first such item stands rightmost. With right at
    // 300 and widths 50 and 40, the items start at 250 and 210.
    if (m.rightJustified) at = end -= w;  // stands at the right end of the bar
    else x += w;
    drawLabel(b, m.text, at + 8, top, at + w, top + kMenuHeight - 1, m.grayed ? gdi::kShadow : gdi::kBlack, false);
  }
}

}  // namespace

gdi::Bitmap clientPicture(const gdi::Bitmap& surface, const std::vector<ButtonPicture>& buttons) {
  // A copy, so the buttons never get into the surface itself.
  gdi::Bitmap picture = surface;
  for (const ButtonPicture& button : buttons) drawButton(picture, button);
  return picture;
}

gdi::Bitmap windowPicture(const gdi::Bitmap& client, const std::string& caption, const MenuBar& menu, int width,
                          int height) {
  const int menuHeight = menu.empty() ? 0 : kMenuHeight;
  // Room for the frame and the two caption boxes: at least 42 pixels wide, and 22 high, or 41 with
  // a menu bar.
  width = std::max(width, 2 * kBorder + 2 * kCaptionHeight);
  height = std::max(height, 2 * kBorder + kCaptionHeight + menuHeight);
  gdi::Bitmap b(width, height, gdi::kBlack);
  // The exclusive right edge of everything inside the frame.
  const int inner = width - kBorder;
  // Caption bar: the system-menu box, the title, the minimize box.
  const int captionTop = kBorder, captionBottom = kBorder + kCaptionHeight - 1;
  fillRect(b, kBorder, captionTop, inner, captionBottom, gdi::kNavy);
  fillRect(b, kBorder, captionTop, kBorder + kCaptionHeight - 1, captionBottom, gdi::kFace);
  fillRect(b, kBorder + 4, captionTop + 8, kBorder + kCaptionHeight - 5, captionTop + 11, gdi::kWhite);
  fillRect(b, inner - kCaptionHeight + 1, captionTop, inner, captionBottom, gdi::kFace);
  // Each row loses a pixel at both ends, giving widths of 8, 6, 4 and 2.
  for (int row = 0; row < 4; ++row)  // the minimize box's triangle
    fillRect(b, inner - kCaptionHeight / 2 - 4 + row, captionTop + 8 + row, inner - kCaptionHeight / 2 + 4 - row,
             captionTop + 9 + row, gdi::kBlack);
  drawLabel(b, caption, kBorder + kCaptionHeight, captionTop, inner - kCaptionHeight, captionBottom, gdi::kWhite,
            true);
  const int menuTop = kBorder + kCaptionHeight;
  if (menuHeight) drawMenuBar(b, menu, kBorder, menuTop, inner);
  // The client area, cut from the top left of the surface.
  const int clientTop = menuTop + menuHeight;
  // Client pixel (0, 0) lands at column 1 and row 21, or row 40 under a menu bar.
  for (int y = clientTop; y < height - kBorder; ++y)
    for (int x = kBorder; x < inner; ++x) {
      const gdi::ColorRef c = client.pixel(x - kBorder, y - clientTop);
      b.setPixel(x, y, c == gdi::CLR_INVALID ? gdi::kWhite : c);  // past the surface: white
    }
  return b;
}

}  // namespace platform::headless

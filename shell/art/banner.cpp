#include "shell/art/banner.h"

#include "base/version.h"
#include "gdi/raster_ops.h"
#include "shell/art/art_canvas.h"
#include "shell/art/tool_buttons.h"

namespace shellart {
namespace {

// From deep blue at the top to the shell's cream at the bottom; a VGA
// display gets two flat bands instead.
void sky(Canvas& c, bool sixteenColours) {
  if (sixteenColours) {
    c.fill(0, 0, kBannerWidth - 1, 129, kNavy);
    c.fill(0, 130, kBannerWidth - 1, kBannerHeight - 1, kWhite);
    return;
  }
  for (int y = 0; y < kBannerHeight; ++y) {
    const int t = y * 255 / (kBannerHeight - 1);
    const auto mix = [t](int from, int to) { return static_cast<uint8_t>(from + (to - from) * t / 255); };
    c.fill(0, y, kBannerWidth - 1, y, rgb(mix(10, 255), mix(30, 251), mix(110, 240)));
  }
}

}  // namespace

gdi::Bitmap drawBanner(bool sixteenColours) {
  gdi::Bitmap image(kBannerWidth, kBannerHeight, kWhite);
  Canvas c(image);
  sky(c, sixteenColours);

  const ColorRef title = sixteenColours ? kVgaPalette[11] : rgb(255, 214, 70);
  c.text(24, 18, "Brantis", 64, kBlack, true, true);  // a drop shadow
  c.text(21, 15, "Brantis", 64, title, true, true);
  c.text(26, 88, "Tavix Tools v" TAVIX_VERSION "p", 22, kWhite, true);

  // The nine tools on a shelf.
  const auto buttons = toolButtons();
  const int shelfY = 150, step = 44, left = (kBannerWidth - step * static_cast<int>(buttons.size())) / 2;
  gdi::DeviceContext dc(image);
  for (size_t i = 0; i < buttons.size(); ++i)
    dc.stretchBlt(left + static_cast<int>(i) * step + 2, shelfY, 40, 40, drawToolButton(buttons[i], false), 0, 0,
                  kButtonSize, kButtonSize, gdi::SRCCOPY);

  const ColorRef ink = sixteenColours ? kNavy : rgb(40, 40, 90);
  c.text(24, 208, "Edit scripts and images, test a script,", 16, ink);
  c.text(24, 228, "make and stamp runtimes, edit icons.", 16, ink);
  c.text(24, 262, "The launcher of the Tavix kit", 14, kShadow, false, true);
  c.text(24, 280, "Tavix " TAVIX_VERSION, 14, kShadow, false, true);
  // The bottom right stays clear for About's OK button.
  return image;
}

}  // namespace shellart

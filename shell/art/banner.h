#pragma once
// The shell's banner, shown at start and by About: 418 x 314 pixels, in
// full colour or in the sixteen colours of a VGA display.
#include "gdi/bitmap.h"

namespace shellart {

inline constexpr int kBannerWidth = 418;
inline constexpr int kBannerHeight = 314;

gdi::Bitmap drawBanner(bool sixteenColours);

}  // namespace shellart

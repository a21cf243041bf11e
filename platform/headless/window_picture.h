#pragma once
// What a user would see of the window, drawn for the headless snapshots: the
// client area is the surface with the script's push buttons on it; the whole
// window adds the frame, the caption bar and the menu bar around it.
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "platform/platform.h"

namespace platform::headless {

struct ButtonPicture {
  std::string text;  // with its '&' mnemonic marker
  int x = 0, y = 0, width = 0, height = 0;
};

gdi::Bitmap clientPicture(const gdi::Bitmap& surface, const std::vector<ButtonPicture>& buttons);

// The window's outer size as the desktop holds it; a window too small for
// its caption and menu bar is drawn as tall as they need, as a window
// manager would keep it.
gdi::Bitmap windowPicture(const gdi::Bitmap& client, const std::string& caption, const MenuBar& menu, int width,
                          int height);

}  // namespace platform::headless

#pragma once
// The nine tool buttons of the shell's toolbar, in toolbar order, and how
// each looks raised and pressed (64 x 64 pixels).
#include <span>
#include <string_view>

#include "gdi/bitmap.h"
#include "shell/art/art_canvas.h"

namespace shellart {

struct ToolButton {
  std::string_view stem;     // file names: STEM_pos.bmp (raised), STEM_neg.bmp (pressed)
  std::string_view caption;  // the word under the picture
  void (*glyph)(Canvas&, int x, int y);  // the picture, its box's top-left at x, y (40 x 36)
};

inline constexpr int kButtonSize = 64;

std::span<const ToolButton> toolButtons();

gdi::Bitmap drawToolButton(const ToolButton& button, bool pressed);

// The whole toolbar: the raised buttons side by side.
gdi::Bitmap drawToolbar();

}  // namespace shellart

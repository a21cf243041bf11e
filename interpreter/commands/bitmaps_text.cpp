// Bitmaps and text on the surface: DRAWBITMAP, DRAWSIZEDBITMAP, DRAWTEXT,
// DRAWNUMBER.
#include "interpreter/commands/command_state.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/numbers.h"

namespace interp {
namespace {

Msg drawBitmap(CommandContext& c, Text file, int32_t x, int32_t y, const int32_t* size) {
  Msg failure = Msg::None;
  const gdi::Dib* dib = c.library().bitmaps.get(file.str(), failure);
  if (!dib) return failure;
  int32_t w = size ? size[0] : dib->width(), h = size ? size[1] : dib->height();
  c.library().dc.stretchDIBits(x, y, w, h, *dib);  // the result is not examined
  return Msg::None;
}

Msg drawText(CommandContext& c, int32_t x, int32_t y, std::string_view text) {
  return c.library().dc.textOut(x, y, text) ? Msg::None : Msg::NotEnoughMemory;
}

}  // namespace

Msg cmdDrawBitmap(CommandContext& c, Point at, Text file) { return drawBitmap(c, file, at.x, at.y, nullptr); }

Msg cmdDrawSizedBitmap(CommandContext& c, Point from, Point to, Text file) {
  // Widths are 16-bit differences, so a second corner left of the first mirrors.
  const int32_t size[2] = {static_cast<int16_t>(to.x - from.x), static_cast<int16_t>(to.y - from.y)};
  return drawBitmap(c, file, from.x, from.y, size);
}

Msg cmdDrawText(CommandContext& c, Point at, Text text) { return drawText(c, at.x, at.y, text.view()); }

Msg cmdDrawNumber(CommandContext& c, Point at, uint16_t n) { return drawText(c, at.x, at.y, numberToText(n)); }

}  // namespace interp

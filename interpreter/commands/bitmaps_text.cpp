// Bitmaps and text on the surface: DRAWBITMAP, DRAWSIZEDBITMAP, DRAWTEXT,
// DRAWNUMBER.
#include "interpreter/commands/command_state.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/numbers.h"

namespace interp {
namespace {

Msg drawBitmap(Interpreter& in, const Arg& file, int32_t x, int32_t y, const int32_t* size) {
  Msg failure = Msg::None;
  const gdi::Dib* dib = in.commands->bitmaps.get(text(file), failure);
  if (!dib) return failure;
  int32_t w = size ? size[0] : dib->width(), h = size ? size[1] : dib->height();
  in.commands->dc.stretchDIBits(x, y, w, h, *dib);  // the result is not examined
  return Msg::None;
}

Msg drawText(Interpreter& in, int32_t x, int32_t y, std::string_view text) {
  return in.commands->dc.textOut(x, y, text) ? Msg::None : Msg::NotEnoughMemory;
}

}  // namespace

Msg cmdDrawBitmap(Interpreter& in, ArgBlock& args) { return drawBitmap(in, args[1], args[0].value, args[0].y, nullptr); }

Msg cmdDrawSizedBitmap(Interpreter& in, ArgBlock& args) {
  // Widths are 16-bit differences, so a second corner left of the first mirrors.
  const int32_t size[2] = {static_cast<int16_t>(args[1].value - args[0].value),
                           static_cast<int16_t>(args[1].y - args[0].y)};
  return drawBitmap(in, args[2], args[0].value, args[0].y, size);
}

Msg cmdDrawText(Interpreter& in, ArgBlock& args) {
  return drawText(in, args[0].value, args[0].y, textView(args[1]));
}

Msg cmdDrawNumber(Interpreter& in, ArgBlock& args) {
  return drawText(in, args[0].value, args[0].y, numberToText(args.num(1)));
}

}  // namespace interp

// The drawing state and the shape commands. Every drawing lands on the
// surface (the picture of record); the window shows the changed part.
#include "gdi/font.h"
#include "interpreter/commands/command_state.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {

gdi::DeviceContext& dc(Interpreter& in) { return in.commands->dc; }

// The first 31 characters, letters a to z without regard to case.
bool sameFace(const std::string& got, const char* wanted, size_t wantedLength) {
  size_t n = wantedLength < 31 ? wantedLength : 31;
  if (got.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (fold(got[i]) != fold(wanted[i])) return false;
  }
  return true;
}

}  // namespace

Msg cmdUsePen(Interpreter& in, ArgBlock& args) {
  gdi::Pen pen;
  pen.style = static_cast<gdi::PenStyle>(args.num(0));
  pen.width = args.num(1);
  pen.color = args[2].color;
  dc(in).setPen(pen);
  in.commands->drawing.hasPen = true;
  return Msg::None;
}

Msg cmdUseBrush(Interpreter& in, ArgBlock& args) {
  const uint16_t style = args.num(0);
  const gdi::ColorRef colour = args[1].color;
  gdi::Brush brush = style == kBrushSolid  ? gdi::Brush::solid(colour)
                     : style == kBrushNull ? gdi::Brush::null()  // the colour given is ignored
                                  : gdi::Brush::hatched(static_cast<gdi::HatchStyle>(style), colour);
  dc(in).setBrush(brush);
  in.commands->drawing.hasBrush = true;
  return Msg::None;
}

Msg cmdUseFont(Interpreter& in, ArgBlock& args) {
  const Arg& face = args[0];
  gdi::LogFont request;
  request.width = args[1].value;
  request.height = args[1].y;
  request.weight = args.num(2);
  request.italic = args.num(3) != 0;
  request.underline = args.num(4) != 0;
  request.faceName = text(face);
  in.commands->drawing.hasFont = false;
  dc(in).setFont(nullptr);
  // Symbol and OEM fonts are kept only when they really are the face asked
  // for; an ANSI font of the system's choosing is the last resort.
  static constexpr uint8_t kCharSets[] = {gdi::SYMBOL_CHARSET, gdi::OEM_CHARSET, gdi::ANSI_CHARSET};
  for (uint8_t charSet : kCharSets) {
    request.charSet = charSet;
    auto font = gdi::Font::create(request);
    if (!font) continue;
    if (charSet != gdi::ANSI_CHARSET && !sameFace(font->faceName(), face.text, face.length)) continue;
    dc(in).setFont(std::move(font));
    break;
  }
  if (!dc(in).font()) return Msg::NotEnoughMemory;
  dc(in).setTextColor(args[5].color);
  in.commands->drawing.textColor = args[5].color;
  in.commands->drawing.hasFont = true;
  return Msg::None;
}

Msg cmdUseBackground(Interpreter& in, ArgBlock& args) {
  dc(in).setBkMode(static_cast<gdi::BkMode>(args.num(0)));
  dc(in).setBkColor(args[1].color);
  return Msg::None;
}

Msg cmdUseCoordinates(Interpreter& in, ArgBlock& args) {
  in.metric = args.num(0) == kCoordsMetric;  // from the next statement parsed on
  return Msg::None;
}

Msg cmdDrawLine(Interpreter& in, ArgBlock& args) {
  dc(in).moveTo(args[0].value, args[0].y);
  if (!dc(in).lineTo(args[1].value, args[1].y) && dc(in).pen().style != gdi::PenStyle::Null)
    return Msg::NotEnoughMemory;
  return Msg::None;
}

Msg cmdDrawShape(Interpreter& in, ArgBlock& args) {
  // The points come first, the PRESET naming the primitive last.
  const int points = args.count - 1;
  int32_t c[8] = {};
  for (int i = 0; i < points && i < 4; ++i) {
    c[2 * i] = args[i].value;
    c[2 * i + 1] = args[i].y;
  }
  gdi::DeviceContext& d = dc(in);
  switch (static_cast<Primitive>(args.num(points))) {
    case Primitive::Rectangle: d.rectangle(c[0], c[1], c[2], c[3]); break;
    case Primitive::Ellipse: d.ellipse(c[0], c[1], c[2], c[3]); break;
    case Primitive::RoundRect: d.roundRect(c[0], c[1], c[2], c[3], c[4], c[5]); break;
    case Primitive::Chord: d.chord(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]); break;
    case Primitive::Pie: d.pie(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]); break;
    case Primitive::Arc: d.arc(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]); break;
  }
  return Msg::None;  // the primitive's result is not examined
}

Msg cmdDrawFlood(Interpreter& in, ArgBlock& args) {
  dc(in).floodFill(args[0].value, args[0].y, args[1].color);
  return Msg::None;
}

Msg cmdDrawBackground(Interpreter& in, ArgBlock&) {
  // The whole surface in the background colour, whatever the mode; the
  // interpreter's own brush stays.
  gdi::DeviceContext& d = dc(in);
  gdi::Brush previous = d.setBrush(gdi::Brush::solid(d.bkColor()));
  d.patBlt(0, 0, in.caps.horzRes, in.caps.vertRes, gdi::PATCOPY);
  d.setBrush(previous);
  return Msg::None;
}

}  // namespace interp

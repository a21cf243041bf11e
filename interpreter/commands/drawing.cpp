// The drawing state and the shape commands. Every drawing lands on the
// surface (the picture of record); the window shows the changed part.
#include "gdi/font.h"
#include "interpreter/commands/command_state.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/command_table.h"

namespace interp {
namespace {

gdi::DeviceContext& dc(CommandContext& c) { return c.library().dc; }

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

Msg cmdUsePen(CommandContext& c, Choice style, uint16_t width, gdi::ColorRef color) {
  gdi::Pen pen;
  pen.style = static_cast<gdi::PenStyle>(style.value);
  pen.width = width;
  pen.color = color;
  dc(c).setPen(pen);
  c.library().drawing.hasPen = true;
  return Msg::None;
}

Msg cmdUseBrush(CommandContext& c, Choice style, gdi::ColorRef colour) {
  const gdi::Brush brush =
      style.value == kBrushSolid  ? gdi::Brush::solid(colour)
      : style.value == kBrushNull ? gdi::Brush::null()  // the colour given is ignored
                                  : gdi::Brush::hatched(static_cast<gdi::HatchStyle>(style.value), colour);
  dc(c).setBrush(brush);
  c.library().drawing.hasBrush = true;
  return Msg::None;
}

Msg cmdUseFont(CommandContext& c, Text face, Point size, Choice weight, Choice italic, Choice underline,
               gdi::ColorRef color) {
  gdi::LogFont request;
  request.width = size.x;
  request.height = size.y;
  request.weight = weight.value;
  request.italic = italic.value != 0;
  request.underline = underline.value != 0;
  request.faceName = face.str();
  DrawingState& drawing = c.library().drawing;
  drawing.hasFont = false;
  dc(c).setFont(nullptr);
  // Symbol and OEM fonts are kept only when they really are the face asked
  // for; an ANSI font of the system's choosing is the last resort.
  static constexpr uint8_t kCharSets[] = {gdi::SYMBOL_CHARSET, gdi::OEM_CHARSET, gdi::ANSI_CHARSET};
  for (uint8_t charSet : kCharSets) {
    request.charSet = charSet;
    auto font = gdi::Font::create(request);
    if (!font) continue;
    if (charSet != gdi::ANSI_CHARSET && !sameFace(font->faceName(), face.data, face.length)) continue;
    dc(c).setFont(std::move(font));
    break;
  }
  if (!dc(c).font()) return Msg::NotEnoughMemory;
  dc(c).setTextColor(color);
  drawing.textColor = color;
  drawing.hasFont = true;
  return Msg::None;
}

Msg cmdUseBackground(CommandContext& c, Choice mode, gdi::ColorRef color) {
  dc(c).setBkMode(static_cast<gdi::BkMode>(mode.value));
  dc(c).setBkColor(color);
  return Msg::None;
}

Msg cmdUseCoordinates(CommandContext& c, Choice mode) {
  c.setMetric(mode.value == kCoordsMetric);  // from the next statement read on
  return Msg::None;
}

Msg cmdDrawLine(CommandContext& c, Point from, Point to) {
  dc(c).moveTo(from.x, from.y);
  if (!dc(c).lineTo(to.x, to.y) && dc(c).pen().style != gdi::PenStyle::Null) return Msg::NotEnoughMemory;
  return Msg::None;
}

namespace {

// The primitive's result is not examined.
Msg drawShape(CommandContext& c, Primitive shape, const Point (&p)[4]) {
  gdi::DeviceContext& d = dc(c);
  switch (shape) {
    case Primitive::Rectangle: d.rectangle(p[0].x, p[0].y, p[1].x, p[1].y); break;
    case Primitive::Ellipse: d.ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
    case Primitive::RoundRect: d.roundRect(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
    case Primitive::Chord: d.chord(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
    case Primitive::Pie: d.pie(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
    case Primitive::Arc: d.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y); break;
  }
  return Msg::None;
}

}  // namespace

Msg cmdDrawTwoPointShape(CommandContext& c, Point a, Point b, Primitive shape) {
  return drawShape(c, shape, {a, b, {}, {}});
}

Msg cmdDrawThreePointShape(CommandContext& c, Point a, Point b, Point corner, Primitive shape) {
  return drawShape(c, shape, {a, b, corner, {}});
}

Msg cmdDrawFourPointShape(CommandContext& c, Point a, Point b, Point start, Point end, Primitive shape) {
  return drawShape(c, shape, {a, b, start, end});
}

Msg cmdDrawFlood(CommandContext& c, Point at, gdi::ColorRef border) {
  dc(c).floodFill(at.x, at.y, border);
  return Msg::None;
}

Msg cmdDrawBackground(CommandContext& c) {
  // The whole surface in the background colour, whatever the mode; the
  // interpreter's own brush stays.
  gdi::DeviceContext& d = dc(c);
  gdi::Brush previous = d.setBrush(gdi::Brush::solid(d.bkColor()));
  d.patBlt(0, 0, c.screen().horzRes, c.screen().vertRes, gdi::PATCOPY);
  d.setBrush(previous);
  return Msg::None;
}

}  // namespace interp

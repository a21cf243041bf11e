// Other programs' top-level windows, found by caption each time (no window
// is remembered between commands), and the active window's caption. Our
// own window is one of them.
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/outside_text.h"

namespace interp {
namespace {

// The window a command acts on; the result variable says whether there was one.
std::optional<platform::WindowId> findFor(CommandContext& c, Text caption, uint16_t& found) {
  std::optional<platform::WindowId> w = c.platform().findWindow(caption.str());
  found = w ? 1 : 0;
  return w;
}

// MoveWindow took 16-bit ints: a corner past 32767 is a negative position,
// and the second corner left of or above the first a negative size.
int asInt16(int v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

}  // namespace

Msg cmdWinSetActive(CommandContext& c, Text caption, uint16_t& found) {
  if (auto w = findFor(c, caption, found)) c.platform().activateWindow(*w);
  return Msg::None;
}

Msg cmdWinLocate(CommandContext& c, Text caption, Point from, Point to, uint16_t& found) {
  if (auto w = findFor(c, caption, found))
    c.platform().moveWindow(*w, asInt16(from.x), asInt16(from.y), asInt16(to.x - from.x), asInt16(to.y - from.y));
  return Msg::None;
}

Msg cmdWinTitle(CommandContext& c, Text caption, Text title) {
  if (auto w = c.platform().findWindow(caption.str())) c.platform().setWindowTitle(*w, title.str());
  return Msg::None;
}

Msg cmdWinExist(CommandContext& c, Text caption, uint16_t& found) {
  if (caption.length == 0) {
    found = 0;  // not even looked for
    return Msg::None;
  }
  findFor(c, caption, found);
  return Msg::None;
}

Msg cmdWinShow(CommandContext& c, Text caption, Choice show, uint16_t& found) {
  if (auto w = findFor(c, caption, found)) c.platform().showWindow(*w, show.value);
  return Msg::None;
}

Msg cmdWinGetActive(CommandContext& c, StringVar caption) {
  const std::string active = c.platform().activeWindowCaption();
  return caption.store(upToFirstZero(active)) ? Msg::None : Msg::NotEnoughStringMemory;
}

}  // namespace interp

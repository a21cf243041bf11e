// The event model: the statements that declare event lists and wait, and
// the inputs that become jumps. The lists are only positions in the script;
// every input re-reads its list, so variables, the coordinate mode and the
// labels count as they are at that moment.
#include "interpreter/core/events.h"

#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"
#include "platform/run_observer.h"

namespace interp {
namespace {

// Opens an argument list: blanks, "(", blanks. True when ")" follows at once,
// which it consumes.
bool openList(Interpreter& in, Pos& p, bool& empty) {
  Scanner& s = in.scanner;
  if (!s.skipBlanks(p) || !s.expect(p, '(') || !s.skipBlanks(p)) return false;
  empty = s.at(p) == ')';
  if (empty) ++p;
  return true;
}

// After an entry: blanks, then "," (more entries) or anything else (the end).
bool nextEntry(Interpreter& in, Pos& p, bool& more) {
  Scanner& s = in.scanner;
  if (!s.skipBlanks(p)) return false;
  more = s.at(p) == ',';
  if (more) ++p;
  return true;
}

bool closeList(Interpreter& in, Pos& p) {
  Scanner& s = in.scanner;
  if (!s.skipBlanks(p) || !s.expect(p, ')')) return false;
  in.pos = p;
  return true;
}

// Jumps to a label and runs the script from there (the event's effect).
void jumpAndRun(Interpreter& in, uint16_t label) {
  in.jumpTo(label);
  in.runStatements();
}

uint16_t toMillimetres(int v, uint16_t pixels, uint16_t mm) {
  uint32_t u = static_cast<uint32_t>(v < 0 ? 0 : v);
  if (u >= pixels) return mm;
  return static_cast<uint16_t>(u * mm / pixels);
}

// --- menus ---

struct MenuItemText {
  const char* text = nullptr;
  uint16_t length = 0;
  bool ignore = false;
  uint16_t label = 0;
  bool separator = false;
  bool endPopup = false;
  bool listEnded = false;  // ENDPOPUP followed by ")"
};

// text, target, [SEPARATOR,] [ENDPOPUP (, or ))]
bool readMenuItem(Interpreter& in, Pos& p, MenuItemText& item) {
  Scanner& s = in.scanner;
  item = MenuItemText{};
  uint16_t unused;
  if (!s.skipBlanks(p) || !readStringOperand(in, p, item.text, item.length) || !s.skipBlanks(p) ||
      !s.expect(p, ',') || !s.skipBlanks(p))
    return false;
  Pos q = p;
  if (s.matchKeyword(q, kIgnore, unused)) {
    item.ignore = true;
    p = q;
  } else if (!in.labels.find(s, p, item.label)) {
    return false;
  }
  if (!s.skipBlanks(p) || !s.expect(p, ',') || !s.skipBlanks(p)) return false;
  q = p;
  if (s.matchKeyword(q, kSeparator, unused)) {
    p = q;
    if (!s.skipBlanks(p) || !s.expect(p, ',') || !s.skipBlanks(p)) return false;
    item.separator = true;
  }
  q = p;
  if (s.matchKeyword(q, kEndPopup, unused)) {
    p = q;
    if (!s.skipBlanks(p)) return false;
    item.endPopup = true;
    if (s.at(p) == ')') item.listEnded = true;  // the caller consumes it
    else if (!s.expect(p, ',')) return false;
  }
  return true;
}

std::string itemText(const MenuItemText& item) { return std::string(item.text, item.length); }

platform::MenuItem command(unsigned id, std::string text) {
  platform::MenuItem m;
  m.kind = platform::MenuItem::Kind::Command;
  m.id = id;
  m.text = std::move(text);
  return m;
}

platform::MenuItem aboutPopup(bool runtime) {
  platform::MenuItem popup;
  popup.kind = platform::MenuItem::Kind::Popup;
  popup.text = "     ";
  popup.rightJustified = true;
  popup.items.push_back(command(EventState::kAboutId, runtime ? "&About Tavix Runtime..." : "&About Tavix..."));
  return popup;
}

bool installMenu(Interpreter& in, platform::MenuBar bar, Pos listPos) {
  bar.push_back(aboutPopup(in.runtimeImage));
  in.menuBar = std::move(bar);
  if (!in.platform.setMenuBar(in.menuBar)) return in.scanner.fail(Msg::NotEnoughMemory, listPos);
  return true;
}

// --- keys ---

// A key entry: a string (characters) when one can be read there, else a number (virtual keys).
struct KeyEntry {
  bool isText = false;
  const char* text = nullptr;
  uint16_t length = 0;
  uint16_t code = 0;
  uint16_t label = 0;
};

bool readKeyEntry(Interpreter& in, Pos& p, KeyEntry& e) {
  Scanner& s = in.scanner;
  if (!s.skipBlanks(p)) return false;
  Pos q = p;
  ErrorRecord saved = in.error;
  e = KeyEntry{};
  if (readStringOperand(in, q, e.text, e.length)) {
    e.isText = true;
    p = q;
  } else {
    in.error = saved;
    if (!readNumericOperand(in, p, e.code)) return false;
  }
  return s.skipBlanks(p) && s.expect(p, ',') && s.skipBlanks(p) && in.labels.find(s, p, e.label);
}

// The character a text entry stands for: "^A" is control-A; -1 for none.
int entryCharacter(const KeyEntry& e) {
  if (e.length == 0) return -1;
  if (e.text[0] == '^') {
    if (e.length != 2) return -1;
    return static_cast<uint8_t>(static_cast<uint8_t>(e.text[1]) - 64);
  }
  return static_cast<uint8_t>(e.text[0]);
}

// Walks the key list; match(entry) says whether an entry fits the input.
template <typename Match>
void keyEvent(Interpreter& in, Match match) {
  if (!in.events.keyList) return;
  if (const DecodedList* list = in.decodedList(EventList::Keys, *in.events.keyList)) {
    for (const DecodedKey& k : list->keys) {
      KeyEntry e;
      e.isText = k.isText;
      if (k.isText) {
        e.text = k.text.literal ? k.text.literal : in.vars.text(k.text.variable);
        e.length = k.text.literal ? k.text.length : in.vars.length(k.text.variable);
      } else {
        e.code = k.code.value();
      }
      e.label = k.label;
      if (match(e)) return jumpAndRun(in, e.label);
    }
    return;
  }
  Pos p = *in.events.keyList;
  bool empty, more = true;
  if (!openList(in, p, empty) || empty) return;
  while (more) {
    KeyEntry e;
    if (!readKeyEntry(in, p, e)) return;
    if (match(e)) return jumpAndRun(in, e.label);
    if (!nextEntry(in, p, more)) return;
  }
}

}  // namespace

// --- statements ---

bool stmtWaitInput(Interpreter& in) {
  Scanner& s = in.scanner;
  Pos p = in.pos;
  bool untimed;
  if (!openList(in, p, untimed)) return false;
  if (!untimed) {
    uint16_t n;
    if (!readNumericOperand(in, p, n) || !s.skipBlanks(p) || !s.expect(p, ')')) return false;
    in.events.waitDuration = n ? n : 1;
    in.events.waitStart = in.platform.tickCount();
    in.events.timedWait = true;
    if (in.observer) in.observer->setTimerDue(in.events.waitStart + in.events.waitDuration);
  }
  in.pos = p;
  return true;
}

bool stmtSetMouse(Interpreter& in) {
  Pos p = in.pos;
  in.events.mouseList = p;
  bool empty, more = true;
  if (!openList(in, p, empty)) return false;
  if (empty) {
    in.events.mouseList.reset();
    in.pos = p;
    return true;
  }
  while (more) {
    ArgBlock args;
    if (!runSyntaxProgram(in, kMouseRegion, p, args) || !nextEntry(in, p, more)) return false;
  }
  return closeList(in, p);
}

bool stmtButton(Interpreter& in) {
  for (unsigned id : in.events.buttons) in.platform.destroyButton(id);
  in.events.buttons.clear();
  Pos p = in.pos;
  const Pos listPos = p;
  in.events.buttonList = p;
  bool empty, more = true;
  if (!openList(in, p, empty)) return false;
  if (empty) {
    in.events.buttonList.reset();
    in.pos = p;
    return true;
  }
  while (more) {
    Pos entry = p;
    ArgBlock args;
    if (!runSyntaxProgram(in, kButtonEntry, p, args)) return false;
    if (in.events.buttons.size() >= EventState::kMaxButtons) return in.scanner.fail(Msg::TooManyButtons, entry);
    unsigned id = EventState::kFirstButtonId + static_cast<unsigned>(in.events.buttons.size());
    uint16_t w = static_cast<uint16_t>(args.arg[1].value - args.arg[0].value);
    uint16_t h = static_cast<uint16_t>(args.arg[1].y - args.arg[0].y);
    if (!in.platform.createButton(id, std::string(args[2].text, args[2].length), args[0].value, args[0].y, w, h))
      return in.scanner.fail(Msg::NotEnoughMemory, listPos);
    in.events.buttons.push_back(id);
    if (!nextEntry(in, p, more)) return false;
  }
  return closeList(in, p);
}

bool stmtSetMenu(Interpreter& in) {
  Pos p = in.pos;
  const Pos listPos = p;
  in.events.menuList = p;
  bool empty;
  if (!openList(in, p, empty)) return false;
  platform::MenuBar bar;
  if (empty) {
    in.events.menuList.reset();
    in.pos = p;
    return installMenu(in, std::move(bar), listPos);
  }
  unsigned nextId = 1;
  for (;;) {
    MenuItemText item;
    if (!readMenuItem(in, p, item)) return false;
    if (item.endPopup) {  // a command on the bar itself; its SEPARATOR means nothing
      bar.push_back(command(nextId++, itemText(item)));
      if (item.listEnded) break;
      continue;
    }
    platform::MenuItem popup;
    popup.kind = platform::MenuItem::Kind::Popup;
    popup.text = itemText(item);
    ++nextId;  // the title takes a number no command carries
    MenuItemText current = item;
    for (;;) {
      if (current.separator) {
        platform::MenuItem separator;
        separator.kind = platform::MenuItem::Kind::Separator;
        popup.items.push_back(separator);
      }
      if (current.endPopup) break;
      if (!readMenuItem(in, p, current)) return false;
      popup.items.push_back(command(nextId++, itemText(current)));
    }
    bar.push_back(std::move(popup));
    if (current.listEnded) break;
  }
  if (!closeList(in, p)) return false;
  return installMenu(in, std::move(bar), listPos);
}

bool stmtSetKeyboard(Interpreter& in) {
  Pos p = in.pos;
  in.events.keyList = p;
  bool empty, more = true;
  if (!openList(in, p, empty)) return false;
  if (empty) {
    in.events.keyList.reset();
    in.pos = p;
    return true;
  }
  while (more) {
    KeyEntry e;
    if (!readKeyEntry(in, p, e) || !nextEntry(in, p, more)) return false;
  }
  return closeList(in, p);
}

void installDefaultMenu(Interpreter& in) {
  platform::MenuBar bar;
  bar.push_back(aboutPopup(in.runtimeImage));
  in.menuBar = std::move(bar);
  in.platform.setMenuBar(in.menuBar);
}

// --- inputs ---

void eventTimer(Interpreter& in) {
  EventState& ev = in.events;
  if (!ev.timedWait) return;
  if (in.platform.tickCount() - ev.waitStart < ev.waitDuration) return;
  if (ev.waitMode == kWaitFocus && !in.platform.mainWindowHasFocus()) {
    if (in.observer) in.observer->setTimerDue(std::nullopt);  // only the focus coming back can end this wait
    return;
  }
  in.runStatements();
}

namespace {

// Whether a click at (x, y) falls in the region; if so, its variables
// are given the position.
bool clickHits(Interpreter& in, int x, int y, const Arg& a, const Arg& b, uint16_t xVar, uint16_t yVar) {
  if (!(x >= 0 && y >= 0 && a.value <= x && x < b.value && a.y <= y && y < b.y)) return false;
  uint16_t vx = static_cast<uint16_t>(x), vy = static_cast<uint16_t>(y);
  if (in.metric) {
    vx = toMillimetres(x, in.caps.horzRes, in.caps.horzSize);
    vy = toMillimetres(y, in.caps.vertRes, in.caps.vertSize);
  }
  in.vars.value(xVar) = vx;
  in.vars.value(yVar) = vy;
  return true;
}

}  // namespace

void eventClick(Interpreter& in, int x, int y) {
  if (!in.events.mouseList) return;
  if (const DecodedList* list = in.decodedList(EventList::Mouse, *in.events.mouseList)) {
    for (const DecodedRegion& r : list->regions) {
      Arg a{}, b{};
      a.value = r.left.value();
      a.y = r.top.value();
      b.value = r.right.value();
      b.y = r.bottom.value();
      toDevicePoint(in, a.value, a.y);
      toDevicePoint(in, b.value, b.y);
      if (clickHits(in, x, y, a, b, r.x, r.y)) return jumpAndRun(in, r.label);
    }
    return;
  }
  Pos p = *in.events.mouseList;
  bool empty, more = true;
  if (!openList(in, p, empty) || empty) return;
  while (more) {
    ArgBlock args;
    if (!runSyntaxProgram(in, kMouseRegion, p, args)) return;
    if (clickHits(in, x, y, args[0], args[1], args[3].value, args[4].value)) return jumpAndRun(in, args[2].value);
    if (!nextEntry(in, p, more)) return;
  }
}

void eventButton(Interpreter& in, unsigned id) {
  if (!in.events.buttonList) return;
  Pos p = *in.events.buttonList;
  bool empty, more = true;
  if (!openList(in, p, empty) || empty) return;
  for (unsigned count = EventState::kFirstButtonId; more; ++count) {
    ArgBlock args;
    if (!runSyntaxProgram(in, kButtonEntry, p, args)) return;
    if (count == id) return jumpAndRun(in, args[3].value);
    if (!nextEntry(in, p, more)) return;
  }
}

void eventMenu(Interpreter& in, unsigned id) {
  if (!in.events.menuList || id == 0) return;
  Pos p = *in.events.menuList;
  bool empty;
  if (!openList(in, p, empty) || empty) return;
  MenuItemText item;
  for (unsigned count = 1; count <= id; ++count) {
    if (!readMenuItem(in, p, item)) return;
    if (count == id) break;
    if (item.listEnded) return;
  }
  if (!item.ignore) jumpAndRun(in, item.label);
}

void eventKey(Interpreter& in, unsigned vk) {
  keyEvent(in, [vk](const KeyEntry& e) { return !e.isText && e.code == vk; });
}

void eventChar(Interpreter& in, unsigned char code) {
  keyEvent(in, [code](const KeyEntry& e) { return e.isText && entryCharacter(e) == code; });
}

}  // namespace interp

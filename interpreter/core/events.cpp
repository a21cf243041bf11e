// The event model: what the list statements do when they run, and the
// inputs that become jumps. A list is kept only as its place in the script
// (and the record it was read into); every input reads it again, so
// variables, the coordinate mode and the labels count as they are then.
#include "interpreter/core/events.h"

#include "interpreter/core/command_table.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/operand_kinds.h"
#include "interpreter/core/reader.h"
#include "platform/run_observer.h"

namespace interp {
namespace {

// Scales a pixel position to the screen's size in millimetres, rounding down: pixel 320 of 640 on
// a width of 200 mm gives 320 * 200 / 640 = 100. Negative positions count as 0.
uint16_t toMillimetres(int v, uint16_t pixels, uint16_t mm) {
  uint32_t u = static_cast<uint32_t>(v < 0 ? 0 : v);
  // Holds the result to the full size, and also keeps a pixel count of 0 from reaching the
  // division. Below this point both factors are under 65536, so the product fits 32 bits.
  if (u >= pixels) return mm;
  return static_cast<uint16_t>(u * mm / pixels);
}

platform::MenuItem menuCommand(unsigned id, const Text& text) {
  platform::MenuItem m;
  m.kind = platform::MenuItem::Kind::Command;
  m.id = id;
  m.text = text.str();
  return m;
}

platform::MenuItem aboutPopup(bool runtime) {
  platform::MenuItem popup;
  popup.kind = platform::MenuItem::Kind::Popup;
  popup.text = "     ";
  popup.rightJustified = true;
  platform::MenuItem about;
  about.kind = platform::MenuItem::Kind::Command;
  about.id = kAboutId;
  about.text = runtime ? "&About Tavix Runtime..." : "&About Tavix...";
  popup.items.push_back(about);
  return popup;
}

// The kind of record a list is read into.
RecordKind listKind(EventList which) {
  static constexpr RecordKind kKinds[] = {RecordKind::SetMouse, RecordKind::Button, RecordKind::SetMenu,
                                          RecordKind::SetKeyboard};
  return kKinds[static_cast<size_t>(which)];
}

// The character a text key stands for: "^A" is control-A; -1 for none.
int keyCharacter(const Text& t) {
  if (t.length == 0) return -1;
  if (t.data[0] == '^') {
    if (t.length != 2) return -1;
    return static_cast<uint8_t>(static_cast<uint8_t>(t.data[1]) - 64);
  }
  return static_cast<uint8_t>(t.data[0]);
}

}  // namespace

// --- the list statements ---

// Every entry's values first, as the reading of the list made its
// variables: one that cannot come back sends the statement to the text
// before anything is done.
bool Interpreter::listValues(const Record& r, std::vector<ArgBlock>& values) {
  values.resize(r.entries.size());
  Evaluation e{vars_, metric_, caps_, {}};
  for (size_t i = 0; i < r.entries.size(); ++i)
    if (evaluate(r.entries[i].operands, values[i], e) != Evaluated::Done) return false;
  return true;
}

// SETMOUSE and SETKEYBOARD: the list is in force from now on.
Interpreter::Step Interpreter::runEventList(const Record& r, EventList which) {
  std::vector<ArgBlock> values;
  if (!listValues(r, values)) return Step::ReadText;
  setList(which, r);
  return Step::Next;
}

void Interpreter::setList(EventList which, const Record& r) {
  EventState::List& l = events_.list(which);
  l.at = r.other;
  l.record = cache_.on() ? &r : nullptr;
  if (r.entries.empty() && !r.after) l.at.reset();  // "()"
}

Interpreter::Step Interpreter::runButton(const Record& r) {
  std::vector<ArgBlock> values;
  if (!listValues(r, values)) return Step::ReadText;
  for (unsigned id : events_.buttons) platform_.destroyButton(id);
  events_.buttons.clear();
  setList(EventList::Buttons, r);
  for (const ArgBlock& v : values) {
    const unsigned id = kFirstButtonId + static_cast<unsigned>(events_.buttons.size());
    const Point a = v.arg[0].point, b = v.arg[1].point;
    const uint16_t w = static_cast<uint16_t>(b.x - a.x), h = static_cast<uint16_t>(b.y - a.y);
    if (!platform_.createButton(id, v.arg[2].text.str(), a.x, a.y, w, h))
      return fail({Msg::NotEnoughMemory, r.other});
    events_.buttons.push_back(id);
  }
  if (r.after) return fail(r.after, true);  // what its reading stopped at
  return Step::Next;
}

// The items make the bar: an item with ENDPOPUP on the bar itself is a
// command; any other opens a pop-up under its text that takes the items
// after it up to the one with ENDPOPUP. Every item takes the next number,
// a pop-up's title too, which no command carries.
Interpreter::Step Interpreter::runSetMenu(const Record& r) {
  std::vector<ArgBlock> values;
  if (!listValues(r, values)) return Step::ReadText;
  setList(EventList::Menu, r);
  platform::MenuBar bar;
  unsigned nextId = 1;
  for (size_t i = 0; i < r.entries.size(); ++i) {
    if (r.entries[i].endPopup) {  // its SEPARATOR means nothing
      bar.push_back(menuCommand(nextId++, values[i].arg[0].text));
      continue;
    }
    platform::MenuItem popup;
    popup.kind = platform::MenuItem::Kind::Popup;
    popup.text = values[i].arg[0].text.str();
    ++nextId;
    for (;;) {  // the list ends with an ENDPOPUP, so the items are there
      if (r.entries[i].separator) {
        platform::MenuItem separator;
        separator.kind = platform::MenuItem::Kind::Separator;
        popup.items.push_back(separator);
      }
      if (r.entries[i].endPopup) break;
      ++i;
      popup.items.push_back(menuCommand(nextId++, values[i].arg[0].text));
    }
    bar.push_back(std::move(popup));
  }
  if (!installMenu(std::move(bar))) return fail({Msg::NotEnoughMemory, r.other});
  return Step::Next;
}

bool Interpreter::installMenu(platform::MenuBar bar) {
  bar.push_back(aboutPopup(runtimeImage_));
  menuBar_ = std::move(bar);
  return platform_.setMenuBar(menuBar_);
}

void Interpreter::installDefaultMenu() { installMenu({}); }

// --- inputs ---

void Interpreter::jumpAndRun(Pos label) {
  pos_ = label;
  runStatements();
}

void Interpreter::traceInput(EventList which, size_t index, Pos label, const char* what, long a, long b) {
  std::string input = std::string(what) + " " + std::to_string(a);
  if (b >= 0) input += "," + std::to_string(b);
  trace_->input(input, *events_.list(which).at, index, label);
}

// Walks a list's entries as its input reads them, from its record while
// that holds, else from the text. `take(entry, index, e)` takes what it
// needs of each entry's values, and each text an entry names (which the
// reading makes again if it was freed), and says how the walk goes on.
// Menu items are not separated by commas: the last is the one that ends
// the list.
template <typename Take>
void Interpreter::walkList(EventList which, Take take) {
  const EventState::List& l = events_.list(which);
  if (!l.at) return;
  Evaluation e{vars_, metric_, caps_, {}};
  if (l.record && l.record->kind != RecordKind::Stale) {
    for (size_t i = 0; i < l.record->entries.size(); ++i) {
      const Walk w = take(l.record->entries[i], i, e);
      if (w == Walk::Over) return;
      if (w == Walk::ReadText) goto fromText;  // a text that cannot come back: the text says what happens
    }
    return;
  }
fromText:
  Failure failed;  // an input reports nothing: the list was checked when its statement ran
  Reader r = reader(failed);
  Pos p = *l.at;
  bool more;
  if (!r.openList(p, more)) return;
  const RecordKind kind = listKind(which);
  for (size_t i = 0; more; ++i) {
    ListEntry entry;
    if (!r.entry(kind, p, entry)) return;
    entry.pin();
    if (take(entry, i, e) != Walk::On || !r.afterEntry(kind, entry, p, more)) return;
  }
}

void Interpreter::eventTimer() {
  if (!events_.timedWait) return;
  if (platform_.tickCount() - events_.waitStart < events_.waitDuration) return;
  if (events_.waitMode == kWaitFocus && !platform_.mainWindowHasFocus()) {
    if (observer_) observer_->setTimerDue(std::nullopt);  // only the focus coming back can end this wait
    return;
  }
  runStatements();
}

void Interpreter::eventClick(int x, int y) {
  walkList(
      EventList::Mouse,
      [&](const ListEntry& entry, size_t index, Evaluation& e) {
        Arg from, to;  // the corners, in pixels as the mode is now
        value(entry.operands[0], from, e);
        value(entry.operands[1], to, e);
        const Point a = from.point, b = to.point;
        if (!(x >= 0 && y >= 0 && a.x <= x && x < b.x && a.y <= y && y < b.y)) return Walk::On;
        uint16_t vx = static_cast<uint16_t>(x), vy = static_cast<uint16_t>(y);
        if (metric_) {
          vx = toMillimetres(x, caps_.horzRes, caps_.horzSize);
          vy = toMillimetres(y, caps_.vertRes, caps_.vertSize);
        }
        *entry.operands[3].numeric = vx;
        *entry.operands[4].numeric = vy;
        jumpOnInput(EventList::Mouse, index, entry.operands[2].label, "click", x, y);
        return Walk::Over;
      });
}

void Interpreter::eventButton(unsigned id) {
  walkList(
      EventList::Buttons,
      [&](const ListEntry& entry, size_t index, Evaluation& e) {
        Arg text;
        if (value(entry.operands[2], text, e) == Evaluated::ReadText) return Walk::ReadText;
        if (kFirstButtonId + index != id) return Walk::On;
        jumpOnInput(EventList::Buttons, index, entry.operands[3].label, "button", id);
        return Walk::Over;
      });
}

void Interpreter::eventMenu(unsigned id) {
  walkList(
      EventList::Menu,
      [&](const ListEntry& entry, size_t index, Evaluation& e) {
        Arg text;
        if (value(entry.operands[0], text, e) == Evaluated::ReadText) return Walk::ReadText;
        if (index + 1 != id) return Walk::On;
        if (!entry.ignore) jumpOnInput(EventList::Menu, index, entry.operands[1].label, "menu item", id);
        return Walk::Over;
      });
}

// A keystroke that gives a character is seen twice, as a key (number
// entries) and as the character (text entries); each can start a run.
void Interpreter::eventKey(unsigned vk) {
  walkList(
      EventList::Keys,
      [&](const ListEntry& entry, size_t index, Evaluation& e) {
        Arg key;
        if (value(entry.operands[0], key, e) == Evaluated::ReadText) return Walk::ReadText;
        if (entry.operands[0].op != Op::Num || key.number != vk) return Walk::On;
        jumpOnInput(EventList::Keys, index, entry.operands[1].label, "key", vk);
        return Walk::Over;
      });
}

void Interpreter::eventChar(unsigned char code) {
  walkList(
      EventList::Keys,
      [&](const ListEntry& entry, size_t index, Evaluation& e) {
        Arg key;
        if (value(entry.operands[0], key, e) == Evaluated::ReadText) return Walk::ReadText;
        if (entry.operands[0].op != Op::Str || keyCharacter(key.text) != code) return Walk::On;
        jumpOnInput(EventList::Keys, index, entry.operands[1].label, "character", code);
        return Walk::Over;
      });
}

}  // namespace interp

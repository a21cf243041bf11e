// CHANGEMENUITEM and GETMENUSTATUS: check and gray states of the items of
// the menu bar SETMENU built, found by their whole text, "&" included.
#include <string_view>

#include "base/collate.h"
#include "interpreter/commands/handlers.h"

namespace interp {
namespace {

using platform::MF_CHECKED;
using platform::MF_ENABLED;
using platform::MF_GRAYED;
constexpr size_t kMenuStringBuffer = 1024;  // GetMenuString's buffer: a longer text is compared cut

// Pop-ups from the last to the first, and in each the items from the last to
// the first, so that of equal texts the last in menu order is taken. Items of
// a pop-up within a pop-up are not searched, but its title is; a separator
// has no text and matches nothing.
platform::MenuItem* findItem(platform::MenuBar& bar, const std::string& wanted) {
  using Kind = platform::MenuItem::Kind;
  for (auto top = bar.rbegin(); top != bar.rend(); ++top) {
    if (top->kind != Kind::Popup) continue;
    for (auto item = top->items.rbegin(); item != top->items.rend(); ++item) {
      if (item->kind == Kind::Separator) continue;
      const std::string shown = item->text.substr(0, kMenuStringBuffer - 1);
      if (base::lstrcmp(shown.c_str(), wanted.c_str()) == 0) return &*item;
    }
  }
  return nullptr;
}

}  // namespace

Msg cmdChangeMenuItem(CommandContext& c, Text item, Choice action, uint16_t& found) {
  platform::MenuItem* it = findItem(c.menuBar(), item.str());
  found = it ? 1 : 0;
  if (!it) return Msg::None;
  switch (action.value) {
    case MF_ENABLED:
    case MF_GRAYED: it->grayed = action.value == MF_GRAYED; break;
    case MF_CHECKED: it->checked = true; break;
    default: it->checked = false; break;  // kMenuUncheck
  }
  c.platform().setMenuBar(c.menuBar());
  return Msg::None;
}

Msg cmdGetMenuStatus(CommandContext& c, Text item, Choice test, uint16_t& inState) {
  const platform::MenuItem* it = findItem(c.menuBar(), item.str());
  bool held = false;
  if (it) held = (test.value & MF_GRAYED) ? it->grayed : it->checked;
  inState = held ? 1 : 0;
  return Msg::None;
}

}  // namespace interp

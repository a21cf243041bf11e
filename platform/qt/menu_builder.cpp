/*
 * Builds a Qt menu bar from the interpreter's menu description, walking the items once and
 * recursing into popups. Each command becomes an action that reports its id through the caller's
 * sink; popups become menus with a cleaned-up title. Every object made has a Qt parent inside the
 * bar, so deleting the bar frees the whole tree.
 */
#include "platform/qt/menu_builder.h"

#include <QMenu>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

constexpr char kRightJustify = '\b';
const QString kBlankTitle = QStringLiteral("     ");

void addCommand(QWidget* menu, const MenuItem& item, const CommandSink& onCommand) {
  auto* action = new QAction(toQt(item.text), menu);
  action->setEnabled(!item.grayed);
  // Only the interpreter changes check marks (it rebuilds the bar); a click
  // must not toggle the mark behind its back.
  action->setCheckable(item.checked);
  action->setChecked(item.checked);
  const bool checked = item.checked;
  const unsigned id = item.id;
  // The sink is captured by copy because the caller's may be a temporary that is gone before the
  // first click.
  QObject::connect(action, &QAction::triggered, action, [action, checked, id, onCommand] {
    // Qt has already toggled a checkable action by now. The mark is put back before the command is
    // reported, since that may run code that replaces the bar; the action is not touched
    // afterwards.
    action->setChecked(checked);
    onCommand(id);
  });
  menu->addAction(action);
}

// Declared ahead because makePopup and fillMenu call each other, once per level of nesting.
void fillMenu(QMenu* menu, const std::vector<MenuItem>& items, const CommandSink& onCommand);

QMenu* makePopup(const MenuItem& item, QWidget* parent, const CommandSink& onCommand) {
  auto* menu = new QMenu(popupTitle(item.text), parent);
  menu->setEnabled(!item.grayed);
  fillMenu(menu, item.items, onCommand);
  return menu;
}

void fillMenu(QMenu* menu, const std::vector<MenuItem>& items, const CommandSink& onCommand) {
  for (const MenuItem& item : items) {
    switch (item.kind) {
      case MenuItem::Kind::Separator:
        menu->addSeparator();
        break;
      case MenuItem::Kind::Popup:
        menu->addMenu(makePopup(item, menu, onCommand));
        break;
      case MenuItem::Kind::Command:
        addCommand(menu, item, onCommand);
        break;
    }
  }
}

}  // namespace

// Drops one leading right-justify mark, so "\bHelp" becomes "Help". A title that is then empty or
// all spaces becomes the blank title, which keeps some width to click on.
QString popupTitle(const std::string& text) {
  std::string title = text;
  if (!title.empty() && title.front() == kRightJustify) title.erase(0, 1);
  if (title.find_first_not_of(' ') == std::string::npos) return kBlankTitle;
  return toQt(title);
}

bool placedAtRightEnd(const MenuItem& popup) {
  return popup.rightJustified || (!popup.text.empty() && popup.text.front() == kRightJustify);
}

QMenuBar* buildMenuBar(const MenuBar& bar, const CommandSink& onCommand, QWidget* parent) {
  auto* menuBar = new QMenuBar(parent);
  // Qt has no right-justified menu; a second bar in the corner holds them.
  QMenuBar* rightEnd = nullptr;
  for (const MenuItem& item : bar) {
    switch (item.kind) {
      case MenuItem::Kind::Separator:
        break;  // a separator has no place on the bar itself
      case MenuItem::Kind::Command:
        // Right justification is looked at only for popups; a command stays in the main bar.
        addCommand(menuBar, item, onCommand);
        break;
      case MenuItem::Kind::Popup:
        if (placedAtRightEnd(item)) {
          if (!rightEnd) {
            rightEnd = new QMenuBar(menuBar);
            rightEnd->setObjectName(QStringLiteral("rightEnd"));
            menuBar->setCornerWidget(rightEnd, Qt::TopRightCorner);
          }
          rightEnd->addMenu(makePopup(item, rightEnd, onCommand));
        } else {
          menuBar->addMenu(makePopup(item, menuBar, onCommand));
        }
        break;
    }
  }
  return menuBar;
}

}  // namespace platform::qt

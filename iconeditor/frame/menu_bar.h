#pragma once
// A window's menu bar made from its table: commands found by number, the
// "&Bkgrnd" colours drawn as swatches beside their check marks, the pop-up
// marked right-aligned at the right end of the bar.
#include <QMainWindow>
#include <QMenu>

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "iconeditor/frame/menus.h"

namespace icon::frame {

class TableMenuBar {
 public:
  // onCommand gets the number of a chosen item; onOpen runs before any
  // pop-up shows, so the states can be set first.
  TableMenuBar(QMainWindow* window, std::span<const MenuPopup> table, std::function<void(int)> onCommand,
               std::function<void()> onOpen);

  QAction* item(int id) const;
  QMenu* popup(int index) const { return popups_.at(static_cast<size_t>(index)); }
  int popupCount() const { return static_cast<int>(popups_.size()); }

  // Items added and removed while the program runs (the window list).
  QAction* append(int popupIndex, int id, const QString& text);
  void remove(int id);

 private:
  QAction* addCommand(QMenu* menu, int id, const QString& text);
  std::function<void(int)> onCommand_;
  std::vector<QMenu*> popups_;
  std::map<int, QAction*> items_;
};

// The text of a swatch item: the colour's name ("#ff0000"), which the
// menu's style paints as the colour.
QString SwatchText(int colorIndex);

}  // namespace icon::frame

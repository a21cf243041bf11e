/*
 * Builds a window's menus from a table and keeps the actions in a map under their command ids, so
 * that item and remove can find them later. Choosing an action passes its id to onCommand_, and a
 * pop-up calls onOpen just before it shows. Background colours travel as item text: SwatchText
 * writes a colour name, and SwatchStyle recognises the leading # and paints a bar instead.
 */
#include "iconeditor/frame/menu_bar.h"

#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "iconeditor/model/commands.h"
#include "iconeditor/model/palettes.h"

namespace icon::frame {
namespace {

// Paints an item whose text is a colour name as a bar of that colour where
// the text would be; the check mark and the highlight stay the style's own.
class SwatchStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only the text tells a swatch from a normal item, so any label beginning with # in a menu
    // with this style is drawn as a bar.
    if (element != CE_MenuItem || !item || !item->text.startsWith('#')) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionMenuItem plain(*item);
    plain.text.clear();
    QProxyStyle::drawControl(element, &plain, painter, widget);
    // With a maxIconWidth of 16 the bar starts 30 pixels in (20 + 10), which leaves the check mark
    // its room.
    int left = std::max(item->maxIconWidth, 20) + 10;
    QRect bar = item->rect.adjusted(left, 3, -8, -3);
    painter->save();
    painter->setPen(Qt::black);
    painter->setBrush(QColor(item->text));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
    // so the trim keeps the border inside bar.
    painter->drawRect(bar.adjusted(0, 0, -1, -1));
    painter->restore();
  }
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->text.startsWith('#')) s.setWidth(std::max(s.width(), 110));
    return s;
  }
};

}  // namespace

// The index must lie within DrawPalette. Red 255, green 0 and blue 0 give "#ff0000".
QString SwatchText(int colorIndex) {
  gdi::ColorRef c = DrawPalette[static_cast<size_t>(colorIndex)];
  return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)).name();
}

TableMenuBar::TableMenuBar(QMainWindow* window, std::span<const MenuPopup> table, std::function<void(int)> onCommand,
                           std::function<void()> onOpen)
    : onCommand_(std::move(onCommand)) {
  QMenuBar* bar = window->menuBar();
  QMenuBar* rightEnd = nullptr;  // Qt has no right-aligned pop-up; a bar in the corner holds it
  for (const MenuPopup& p : table) {
    QMenuBar* owner = bar;
    if (p.rightAligned) {
      if (!rightEnd) {
        rightEnd = new QMenuBar(bar);
        bar->setCornerWidget(rightEnd, Qt::TopRightCorner);
      }
      owner = rightEnd;
    }
    QMenu* menu = owner->addMenu(QString::fromUtf8(p.title));
    QObject::connect(menu, &QMenu::aboutToShow, menu, onOpen);
    popups_.push_back(menu);
    for (const MenuEntry& e : p.entries) {
      switch (e.kind) {
        case MenuEntry::Kind::Separator:
          menu->addSeparator();
          break;
        case MenuEntry::Kind::Command:
        case MenuEntry::Kind::Grayed:
          addCommand(menu, e.id, QString::fromUtf8(e.text))->setEnabled(e.kind == MenuEntry::Kind::Command);
          break;
        case MenuEntry::Kind::Swatches: {
          auto* style = new SwatchStyle;
          // setStyle does not take ownership; as its parent, the menu deletes the style.
          style->setParent(menu);
          menu->setStyle(style);
          for (int i = 0; i <= CmdLastBackground - CmdFirstBackground; ++i)
            addCommand(menu, e.id + i, SwatchText(i))->setCheckable(true);
          break;
        }
      }
    }
  }
}

QAction* TableMenuBar::addCommand(QMenu* menu, int id, const QString& text) {
  auto* action = menu->addAction(text);
  action->setData(id);
  // The lambda holds this, so the TableMenuBar must outlive any action that can still fire.
  QObject::connect(action, &QAction::triggered, action, [this, id] { onCommand_(id); });
  items_[id] = action;
  return action;
}

QAction* TableMenuBar::item(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

QAction* TableMenuBar::append(int popupIndex, int id, const QString& text) {
  return addCommand(popup(popupIndex), id, text);
}

void TableMenuBar::remove(int id) {
  auto it = items_.find(id);
  if (it == items_.end()) return;
  // Deleting the action also takes it out of its menu; erasing the entry then keeps item from
  // returning a dangling pointer.
  delete it->second;
  items_.erase(it);
}

}  // namespace icon::frame

#include "iconeditor/frame/top_window.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QMetaObject>
#include <QShortcut>

#include <optional>

#include "iconeditor/edit/edit_window.h"
#include "iconeditor/frame/about_box.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/frame/help.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/palettes.h"
#include "iconeditor/preview/preview_window.h"
#include "platform/qt/text.h"

namespace icon::frame {

TopWindow::TopWindow(WindowKind kind, int slot, std::span<const MenuPopup> menu, const SettingKeys& keys,
                     const WindowPlace& defaults)
    : kind_(kind), slot_(slot), keys_(keys), read_(ReadWindowPlace(keys, defaults)), background_(read_.background) {
  menu_ = std::make_unique<TableMenuBar>(
      this, menu, [this](int id) { command(id); }, [this] { rebuildWindowList(), onInitMenu(); });
  setMenuItemChecked(CmdFirstBackground + background_, true);
  for (const Accelerator& a : AccelM()) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(a.keys)), this);
    int id = a.id;
    connect(shortcut, &QShortcut::activated, this, [this, id] { runAccelerator(id); });
  }
  move(read_.x, read_.y);
  resize(read_.width, read_.height);
}

TopWindow::~TopWindow() = default;

QColor TopWindow::backgroundColor() const {
  gdi::ColorRef c = DrawPalette[static_cast<size_t>(background_)];
  return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
}

void TopWindow::setMenuItemEnabled(int id, bool enabled) {
  if (QAction* a = menuItem(id)) a->setEnabled(enabled);
}

void TopWindow::setMenuItemChecked(int id, bool checked) {
  if (QAction* a = menuItem(id)) {
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

// As a translated accelerator: nothing when its menu item is grayed.
void TopWindow::runAccelerator(int id) {
  QAction* item = menuItem(id);
  if (item && !item->isEnabled()) return;
  command(id);
}

void TopWindow::command(int id, long param) {
  if (destroying_) return;
  // Menu choices and keys reach here from other objects' events.
  std::optional<CurrentSlotScope> scope;
  if (kind_ == WindowKind::Preview) scope.emplace(slot_);
  if (id >= CmdFirstBackground && id <= CmdLastBackground) {
    setBackground(id - CmdFirstBackground);
    return;
  }
  if (id >= CmdFirstWindowItem && id <= CmdLastWindowItem) {
    if (TopWindow* w = WindowAt(id - CmdFirstWindowItem)) {
      w->showNormal();
      w->raise();
      w->activateWindow();
    }
    return;
  }
  switch (id) {
    case CmdExit: CloseAll(); return;
    case CmdHelp: WinHelp(this, HelpRequest::Index); return;
    case CmdUsingHelp: WinHelp(this, HelpRequest::HelpOnHelp); return;
    case CmdAbout: ShowAboutBox(this); return;
    case CmdTile: Tile(); return;
    case CmdCascade: Cascade(*this); return;
    case CmdNewPreview: OpenPreviewWindow(true); return;
    case CmdEditWindow:
      if (kind_ == WindowKind::Preview) {
        if (Windows().edit || OpenEditWindow(true)) {
          TopWindow* edit = WindowAt(kEditWindow);
          edit->raise();
          edit->activateWindow();
        }
        return;
      }
      break;
    default:
      break;
  }
  onCommand(id, param);
}

void TopWindow::postCommand(int id, long param) {
  QMetaObject::invokeMethod(this, [this, id, param] { command(id, param); }, Qt::QueuedConnection);
}

void TopWindow::setBackground(int index) {
  setMenuItemChecked(CmdFirstBackground + background_, false);
  background_ = index;
  setMenuItemChecked(CmdFirstBackground + background_, true);
  onBackgroundChanged();
}

void TopWindow::onBackgroundChanged() {
  if (centralWidget()) centralWidget()->update();
  update();
}

void TopWindow::rebuildWindowList() {
  WindowSet& set = Windows();
  bool free = false;
  for (PreviewWindow* p : set.previews) free = free || !p;
  setMenuItemEnabled(CmdNewPreview, free);
  for (int id = CmdFirstWindowItem; id <= CmdLastWindowItem; ++id) menu_->remove(id);
  for (int i = 0; i < kSlotCount; ++i) {
    if (!set.previews[static_cast<size_t>(i)]) continue;
    const PreviewSlot& s = set.slotTable[i];
    QString text = platform::qt::toQt(WindowListText(i, s.displayDirectory, s.displayFile));
    menu_->append(kWindowPopup, CmdFirstWindowItem + i, text)->setEnabled(i != slot_ || kind_ != WindowKind::Preview);
  }
}

WindowPlace TopWindow::currentPlace() const {
  // A maximized or minimized window keeps the place it will come back to.
  QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  QPoint frame = pos() - geometry().topLeft();
  return {normal.x() + frame.x(), normal.y() + frame.y(), normal.width(), normal.height(), background_};
}

void TopWindow::closeEvent(QCloseEvent* event) {
  // The window goes only through destroyWindow, which may end the program.
  event->ignore();
  requestClose();
}

void TopWindow::requestClose() {
  if (destroying_ || !mayClose()) return;
  if (IsLastWindow(this)) {
    CloseAll();
    return;
  }
  showNormal();
  if (prepareClose()) destroyWindow();
}

void TopWindow::destroyWindow() {
  if (destroying_) return;
  destroying_ = true;
  QuitHelp(this);
  WriteChangedPlace(keys_, read_, currentPlace());
  onDestroy();
  WindowSet& set = Windows();
  if (kind_ == WindowKind::Edit) {
    set.edit = nullptr;
  } else {
    set.previews[static_cast<size_t>(slot_)] = nullptr;
    set.slotTable[slot_] = PreviewSlot{};
  }
  hide();
  deleteLater();
}

bool TopWindow::event(QEvent* event) {
  if (kind_ != WindowKind::Preview) return QMainWindow::event(event);
  CurrentSlotScope scope(slot_);
  return QMainWindow::event(event);
}

}  // namespace icon::frame

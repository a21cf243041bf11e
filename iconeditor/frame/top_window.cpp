/*
 * Runs the behaviour shared by the top-level windows. Menu choices, accelerator keys and posted
 * commands all meet in command(), which handles the common ones and passes the rest to onCommand.
 * A close request goes through requestClose, which either hands over to the window set or ends in
 * destroyWindow, whose work is done once per window. The place read at the start is kept, so that
 * the end can write back just what differs.
 */
#include "iconeditor/frame/top_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QShortcut>

#include "iconeditor/frame/about_box.h"
#include "iconeditor/frame/help.h"
#include "iconeditor/frame/qt_text.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/palettes.h"
#include "platform/qt/work_area.h"

namespace icon::frame {

TopWindow::TopWindow(WindowKind kind, int slot, std::span<const MenuPopup> menu, const SettingKeys& keys,
                     const WindowPlace& defaults, WindowSetHost& windows)
    : kind_(kind), slot_(slot), windows_(windows), keys_(keys), read_(ReadWindowPlace(keys, defaults)), background_(read_.background) {
  // The callbacks use menu_, which is assigned only after the bar is built, so they must not run
  // during its construction.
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
  // A place kept from a larger screen, or a quarter under a panel, still
  // opens where the user can reach it. The offscreen platform frames no
  // window, so there the keeper would never let go and would undo Tile.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) platform::qt::keepInsideWorkArea(this);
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
  // Items absent from this window's bar are skipped. The action must be checkable before it can
  // show a check mark.
  if (QAction* a = menuItem(id)) {
    a->setCheckable(true);
    a->setChecked(checked);
  }
}

// As a translated accelerator: nothing when its menu item is grayed.
void TopWindow::runAccelerator(int id) {
  // Only an item that is present and disabled stops the key; without an item on the bar the
  // command still runs.
  QAction* item = menuItem(id);
  if (item && !item->isEnabled()) return;
  command(id);
}

void TopWindow::command(int id, long param) {
  // The widget outlives destroyWindow until the event loop deletes it, so a posted command can
  // still arrive here.
  if (destroying_) return;
  if (id >= CmdFirstBackground && id <= CmdLastBackground) {
    setBackground(id - CmdFirstBackground);
    return;
  }
  // The reverse of rebuildWindowList, which numbers an entry CmdFirstWindowItem plus its slot.
  if (id >= CmdFirstWindowItem && id <= CmdLastWindowItem) {
    windows_.showPreview(id - CmdFirstWindowItem);
    return;
  }
  switch (id) {
    case CmdExit: windows_.closeAll(); return;
    case CmdHelp: WinHelp(this, HelpRequest::Index); return;
    case CmdUsingHelp: WinHelp(this, HelpRequest::HelpOnHelp); return;
    case CmdAbout: ShowAboutBox(this); return;
    case CmdTile: windows_.tile(); return;
    case CmdCascade: windows_.cascade(*this); return;
    case CmdNewPreview: windows_.openPreview(); return;
    case CmdEditWindow:
      if (kind_ == WindowKind::Preview) {
        windows_.showEditWindow();
        return;
      }
      // In the Edit window this command goes on to onCommand like an unknown one.
      break;
    default:
      break;
  }
  onCommand(id, param);
}

void TopWindow::postCommand(int id, long param) {
  // With `this` as context, Qt drops the queued call if the window is deleted first.
  QMetaObject::invokeMethod(this, [this, id, param] { command(id, param); }, Qt::QueuedConnection);
}

void TopWindow::setBackground(int index) {
  // The old mark goes first, while background_ still tells which item has it.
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
  setMenuItemEnabled(CmdNewPreview, windows_.previewSlotFree());
  // Clears the whole number range, since windows may have closed or changed files since the last
  // opening; leftovers would double the entries.
  for (int id = CmdFirstWindowItem; id <= CmdLastWindowItem; ++id) menu_->remove(id);
  for (const ShownPreview& p : windows_.previews()) {
    QString text = frame::ToQt(WindowListText(p.slot, p.directory, p.file));
    // A Preview window's own entry is disabled; the Edit window can choose any of them.
    menu_->append(kWindowPopup, CmdFirstWindowItem + p.slot, text)
        ->setEnabled(p.slot != slot_ || kind_ != WindowKind::Preview);
  }
}

void TopWindow::showTitle(std::string_view directory, std::string_view name) {
  setWindowTitle(frame::ToQt(WindowTitle(kind_, directory, name)));
}

WindowPlace TopWindow::currentPlace() const {
  // A maximized or minimized window keeps the place it will come back to.
  QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  // pos() includes the frame and geometry() does not. With pos() at (100, 100) and the client at
  // (104, 128) the offset is (-4, -28), which turns client coordinates into what move() expects.
  // Without it the window would drift at each start.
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
  // closeAll asks prepareClose itself, so asking here as well would put the question twice.
  if (windows_.isLastWindow(*this)) {
    windows_.closeAll();
    return;
  }
  showNormal();
  if (prepareClose()) destroyWindow();
}

void TopWindow::destroyWindow() {
  if (destroying_) return;
  // Set before the calls below, so that a command or close request they cause returns at once.
  destroying_ = true;
  QuitHelp(this);
  WriteChangedPlace(keys_, read_, currentPlace());
  onDestroy();
  windows_.windowGone(*this);
  hide();
  // The call may come from one of this window's own event handlers, so the object must survive
  // until they return.
  deleteLater();
}

}  // namespace icon::frame

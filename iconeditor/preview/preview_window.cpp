/*
 * Connects Qt to a PreviewController. Menu commands, grid input and timer ticks go in as
 * controller calls, and the controller's requests come back through two private host interfaces as
 * boxes, dialogs, repaints, cursor changes and poll timers. Each poll timer is mapped to the
 * archive job it waits for, and a tick hands that job to PollArchiver. While an archiver runs, an
 * application-wide event filter swallows presses, wheel turns and keys meant for Preview windows.
 */
#include "iconeditor/preview/preview_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimerEvent>

#include "iconeditor/dialogs/file_checks.h"
#include "iconeditor/dialogs/open_dialog.h"
#include "iconeditor/dialogs/rename_dialog.h"
#include "iconeditor/dialogs/save_as_dialog.h"
#include "iconeditor/frame/app_icons.h"
#include "iconeditor/install/install_entry.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/preview/beep.h"
#include "iconeditor/preview/grid_painter.h"
#include "iconeditor/preview/icon_grid_view.h"

namespace icon {
namespace {

using namespace frame;

// Stops input to the Preview windows while an archiver runs.
class ArchiverFreeze : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* target, QEvent* event) override { return FrozenByArchiver(target, event); }
};

// Runs from every window's constructor but takes effect once per process, since a second filter
// would be redundant. The filter is a child of qApp, which deletes it.
void freezeWhileArchiving() {
  static bool installed = false;
  // Without an application object the flag stays false, so a later call can still install the
  // filter.
  if (installed || !qApp) return;
  qApp->installEventFilter(new ArchiverFreeze(qApp));
  // Waiting for an archiver keeps the event loop going: its poll timer is
  // one of the events, and so are repaints.
  zip::SetEventWaiter([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
  installed = true;
}

std::optional<preview::GridKey> gridKeyOf(int qtKey) {
  using preview::GridKey;
  switch (qtKey) {
    case Qt::Key_PageUp: return GridKey::PageUp;
    case Qt::Key_PageDown: return GridKey::PageDown;
    case Qt::Key_Home: return GridKey::Home;
    case Qt::Key_End: return GridKey::End;
    case Qt::Key_Delete: return GridKey::Delete;
    case Qt::Key_Left: return GridKey::Left;
    case Qt::Key_Right: return GridKey::Right;
    case Qt::Key_Up: return GridKey::Up;
    case Qt::Key_Down: return GridKey::Down;
    default: return std::nullopt;
  }
}

}  // namespace

// Returning true from an event filter ends the event's delivery. Paints, timers, mouse moves and
// releases pass, so polling and redrawing go on during a job.
bool FrozenByArchiver(QObject* target, QEvent* event) {
  if (!zip::ZipBusy()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      break;
    default:
      return false;
  }
  // The test is on the top-level window, so a press on any child widget counts, while a dialog,
  // being a window of its own, keeps its input.
  auto* widget = qobject_cast<QWidget*>(target);
  if (!widget || !dynamic_cast<PreviewWindow*>(widget->window())) return false;
  preview::Beep();
  return true;
}

PreviewWindow::PreviewWindow(int slot, const WindowPlace& defaults, WindowSetHost& windows, SlotTable& slots,
                             preview::EditorLink& editor)
    : TopWindow(WindowKind::Preview, slot, MenuP(), SettingKeys::preview(slot), defaults, windows),
      ui_(this),
      controller_(slot, slots, *this, *this, editor) {
  preview::GridViewEvents events;
  events.paint = [this](QImage& picture) { paintGrid(picture); };
  events.resized = [this](int width, int height) { controller_.resized(width, height); };
  events.pressed = [this](QPoint at) { gridPressed(at); };
  events.dragged = [this](QPoint at, QPoint global, Qt::KeyboardModifiers m) { gridDragged(at, global, m); };
  events.released = [this](QPoint global, Qt::KeyboardModifiers m) { gridReleased(global, m); };
  events.doubleClicked = [this] { controller_.doubleClicked(); };
  events.key = [this](int qtKey) { gridKey(qtKey); };
  events.scroll = [this](preview::Scroll request, int thumb) { controller_.scroll(request, thumb); };
  view_ = new preview::IconGridView(this, std::move(events));
  // The cell size comes from the view, so this has to follow its construction.
  controller_.setCellMetrics(view_->cell());
  setWindowIcon(PreviewWindowIcon());
  setCentralWidget(view_);
  freezeWhileArchiving();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::onCommand(int id, long param) { controller_.command(id, param); }

void PreviewWindow::onInitMenu() {
  for (int id : {CmdRename, CmdMoveTo, CmdDelete, CmdEditIcon, CmdCopyTo, CmdPreviewInstall, CmdPreviewSaveAs,
                 CmdRefresh}) {
    setMenuItemEnabled(id, controller_.enabled(id));
  }
}

void PreviewWindow::onBackgroundChanged() { view_->surface()->update(); }

void PreviewWindow::paintGrid(QImage& target) {
  if (controller_.cleared()) {
    target.fill(backgroundColor());
    return;
  }
  // Icons are loaded through the callback, when the painter asks for one by its index.
  preview::PaintGrid(target, {data(), grid(), backgroundColor(), view_->smallFont(),
                              [this](int i) { return controller_.ensureIconLoaded(i); }});
}

void PreviewWindow::gridKey(int qtKey) {
  if (std::optional<preview::GridKey> key = gridKeyOf(qtKey)) controller_.key(*key);
}

void PreviewWindow::message(std::string_view text, std::string_view caption, BoxIcon icon) {
  ui_.message(text, caption, icon);
}

Answer PreviewWindow::ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) {
  return ui_.ask(text, caption, buttons, preferred);
}

void PreviewWindow::showStatus(std::string_view text) { view_->setStatus(std::string(text)); }

void PreviewWindow::beep() { preview::Beep(); }

void PreviewWindow::repaint(bool now) {
  view_->updateScrollBar(grid());
  // repaint() draws before it returns; update() only queues a paint for the event loop, where
  // several requests can merge into one.
  if (now) view_->surface()->repaint();
  else view_->surface()->update();
}

void PreviewWindow::setBusy(bool busy) {
  // Qt keeps override cursors on a stack, so a repeated call must not push or pop twice: busy,
  // busy, idle gives one push and one pop.
  if (busy == busyCursor_) return;
  busyCursor_ = busy;
  if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else QGuiApplication::restoreOverrideCursor();
}

bool PreviewWindow::chooseToOpen(FileDialogBlock& block) { return RunOpenDialog(this, block) == 1; }
bool PreviewWindow::chooseToSave(FileDialogBlock& block) { return RunSaveAsDialog(this, block) == 1; }
bool PreviewWindow::chooseNewName(std::string& name) { return RunRenameDialog(this, name) == 1; }

std::optional<bool> PreviewWindow::checkArchiveTarget(std::string_view path) {
  // "/a/b.zip" splits into "/a/" and "b.zip". With no slash, npos + 1 wraps to 0, leaving the
  // directory empty and the whole path as the name.
  size_t slash = path.rfind('/');
  std::string_view directory = path.substr(0, slash + 1), name = path.substr(slash + 1);
  AccessSet answer = CheckFile(ui_, directory, name, {Access::Write, Access::Append});
  // Three outcomes: nothing when the user cancels or writing is not granted, otherwise true to
  // append and false to write afresh.
  if (answer.has(Access::Cancelled) || !answer.has(Access::Write)) return std::nullopt;
  return answer.has(Access::Append);
}

void PreviewWindow::install(const IconImage& image, const std::string& path, int index) {
  StartInstall(this, image, path, index);
}

void PreviewWindow::startPollTimer(const zip::PollJob& job) { pollTimers_[startTimer(zip::kPollPeriodMs)] = job; }

void PreviewWindow::stopPollTimer(const zip::PollJob& job) {
  for (auto it = pollTimers_.begin(); it != pollTimers_.end(); ++it) {
    // Jobs are matched by value, and only the first match goes. The return must follow the erase,
    // which invalidates the iterator.
    if (it->second != job) continue;
    killTimer(it->first);
    pollTimers_.erase(it);
    return;
  }
}

void PreviewWindow::timerEvent(QTimerEvent* event) {
  auto it = pollTimers_.find(event->timerId());
  if (it == pollTimers_.end()) return TopWindow::timerEvent(event);
  // PollArchiver takes the job by value because it may call stopPollTimer, which erases this very
  // map entry; the iterator must not be used afterwards.
  zip::PollArchiver(controller_, it->second);
}

void PreviewWindow::onDestroy() {
  controller_.destroy();
  // Timers still in the map after the controller's teardown are killed here, so no later tick
  // reaches it.
  for (const auto& [qtTimer, job] : pollTimers_) killTimer(qtTimer);
  pollTimers_.clear();
}

}  // namespace icon

#include "iconeditor/preview/preview_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimerEvent>

#include "iconeditor/dialogs/file_checks.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/frame/app_icons.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/temporary_directory.h"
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

void freezeWhileArchiving() {
  static bool installed = false;
  if (installed || !qApp) return;
  qApp->installEventFilter(new ArchiverFreeze(qApp));
  // Waiting for an archiver keeps the event loop going: its poll timer is
  // one of the events, and so are repaints.
  zip::SetEventWaiter([] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
  installed = true;
}

}  // namespace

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
  auto* widget = qobject_cast<QWidget*>(target);
  if (!widget || !dynamic_cast<PreviewWindow*>(widget->window())) return false;
  preview::Beep();
  return true;
}

PreviewWindow::PreviewWindow(int slot, const WindowPlace& defaults)
    : TopWindow(WindowKind::Preview, slot, MenuP(), SettingKeys::preview(slot), defaults),
      ui_(this),
      workspace_(ui_),
      view_(new preview::IconGridView(this)) {
  setWindowIcon(PreviewWindowIcon());
  setCentralWidget(view_);
  freezeWhileArchiving();
}

PreviewWindow::~PreviewWindow() = default;

PreviewSlot& PreviewWindow::data() { return Windows().slotTable[slot()]; }
SlotTable& PreviewWindow::slotTable() { return Windows().slotTable; }
std::string PreviewWindow::temporaryDirectory() const { return TemporaryDirectory(); }

preview::Grid& PreviewWindow::grid() {
  preview::Grid& g = view_->grid();
  g.count = data().count();
  g.top = data().top;
  return g;
}

bool PreviewWindow::ensureIconLoaded(int index) { return EnsureIconLoaded(workspace_, slotTable(), slot(), index); }

void PreviewWindow::onCommand(int id, long param) {
  switch (id) {
    case CmdNewScratch: newScratch(); break;
    case CmdPreviewOpen: open(); break;
    case CmdPreviewSaveAs: saveAs(false); break;
    case CmdRefresh: refresh(param); break;
    case CmdRename: rename(); break;
    case CmdCopyTo: copyTo(false); break;
    case CmdMoveTo: copyTo(true); break;
    case CmdDelete: deleteSelected(); break;
    case CmdEditIcon: editSelected(); break;
    case CmdPreviewInstall: install(); break;
    default: break;
  }
}

void PreviewWindow::onInitMenu() {
  const PreviewSlot& s = data();
  bool none = s.count() == 0;
  bool fixed = none || s.kind == SourceKind::Executable;
  for (int id : {CmdRename, CmdMoveTo, CmdDelete}) setMenuItemEnabled(id, !fixed);
  for (int id : {CmdEditIcon, CmdCopyTo, CmdPreviewInstall, CmdPreviewSaveAs}) setMenuItemEnabled(id, !none);
  setMenuItemEnabled(CmdRefresh, !s.displayDirectory.empty());
}

void PreviewWindow::onBackgroundChanged() { view_->surface()->update(); }

void PreviewWindow::paintGrid(QImage& target) {
  preview::Grid& g = grid();
  if (cleared_) {
    target.fill(backgroundColor());
    return;
  }
  preview::PaintGrid(target, {data(), g, backgroundColor(), view_->smallFont(),
                              [this](int i) { return ensureIconLoaded(i); }});
}

void PreviewWindow::gridResized(int width, int height) {
  preview::Grid& g = grid();
  FitGrid(g, width, height);
  data().top = std::min(data().top, preview::MaxTop(g)) / g.columns * g.columns;
  view_->grid().top = data().top;
  view_->updateScrollBar();
  data().top = view_->grid().top;
  view_->surface()->update();
}

void PreviewWindow::scrollTo(int top) {
  if (top == data().top) return;
  data().top = top;
  grid();
  view_->updateScrollBar();
  view_->surface()->update();
}

void PreviewWindow::gridScroll(preview::Scroll request, int thumb) { scrollTo(ScrolledTop(grid(), request, thumb)); }

void PreviewWindow::select(int index) {
  if (data().selected == index) return;
  data().selected = index;
  view_->surface()->update();
}

void PreviewWindow::gridPressed(QPoint at) {
  pressedAt_ = at;
  int index = IconAt(grid(), at.x(), at.y());
  if (index >= 0) select(index);
}

void PreviewWindow::gridKey(int key) {
  using preview::Arrow;
  using preview::Scroll;
  switch (key) {
    case Qt::Key_PageUp: gridScroll(Scroll::PageUp); return;
    case Qt::Key_PageDown: gridScroll(Scroll::PageDown); return;
    case Qt::Key_Home: gridScroll(Scroll::Top); return;
    case Qt::Key_End: gridScroll(Scroll::Bottom); return;
    case Qt::Key_Delete: command(CmdDelete); return;
    default: break;
  }
  Arrow arrow;
  switch (key) {
    case Qt::Key_Left: arrow = Arrow::Left; break;
    case Qt::Key_Right: arrow = Arrow::Right; break;
    case Qt::Key_Up: arrow = Arrow::Up; break;
    case Qt::Key_Down: arrow = Arrow::Down; break;
    default: return;
  }
  int from = data().selected;
  if (from < 0) return;
  int to = MovedSelection(grid(), from, arrow);
  if (to == from) return;
  select(to);
  if (!InVisibleRows(grid(), to)) gridScroll(to < data().top ? Scroll::LineUp : Scroll::LineDown);
}

void PreviewWindow::gridDoubleClicked() {
  if (data().selected >= 0) editSelected();
}

void PreviewWindow::contentsRead() {
  cleared_ = false;
  view_->setStatus("");
  preview::Grid& g = grid();
  data().top = std::min(data().top, preview::MaxTop(g));
  g.top = data().top;
  view_->updateScrollBar();
  data().top = g.top;
  view_->surface()->update();
}

void PreviewWindow::clearClient() {
  cleared_ = true;
  view_->surface()->repaint();
}

void PreviewWindow::showStatus(std::string_view text, std::string_view argument) {
  view_->setStatus(std::string(text) + std::string(argument));
}

void PreviewWindow::setBusyCursor(bool busy) {
  if (busy == busyCursor_) return;
  busyCursor_ = busy;
  if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else QGuiApplication::restoreOverrideCursor();
}

void PreviewWindow::titleFromSource() { SetWindowTitle(*this, data().sourceDirectory, data().sourceFile); }

void PreviewWindow::setShownTitle() {
  const PreviewSlot& s = data();
  if (IsArchive(s.kind)) titleFromSource();
  else SetWindowTitle(*this, s.displayDirectory, s.displayFile);
}

std::optional<bool> PreviewWindow::checkArchiveTarget(std::string_view path) {
  size_t slash = path.rfind('/');
  std::string_view directory = path.substr(0, slash + 1), name = path.substr(slash + 1);
  AccessSet answer = CheckFile(ui_, directory, name, {Access::Write, Access::Append});
  if (answer.has(Access::Cancelled) || !answer.has(Access::Write)) return std::nullopt;
  return answer.has(Access::Append);
}

void PreviewWindow::startPollTimer(const zip::PollJob& job) { pollTimers_[startTimer(zip::kPollPeriodMs)] = job; }

void PreviewWindow::stopPollTimer(const zip::PollJob& job) {
  for (auto it = pollTimers_.begin(); it != pollTimers_.end(); ++it) {
    if (it->second != job) continue;
    killTimer(it->first);
    pollTimers_.erase(it);
    return;
  }
}

void PreviewWindow::timerEvent(QTimerEvent* event) {
  auto it = pollTimers_.find(event->timerId());
  if (it == pollTimers_.end()) return TopWindow::timerEvent(event);
  zip::PollArchiver(*this, it->second);
}

bool PreviewWindow::guardEditLink(bool anyChange) {
  EditWindow* edit = Windows().edit;
  if (!edit || !edit->previewLink() || edit->previewLink()->slot != slot()) return true;
  if (!anyChange && edit->previewLink()->index != data().selected) return true;
  if (!edit->files().askSaveChanges()) return false;
  edit->files().makeUntitled();
  return true;
}

bool PreviewWindow::mayClose() { return guardEditLink(true); }

bool PreviewWindow::prepareClose() {
  if (!askSaveScratch()) return false;
  zip::WaitForArchiver();
  // An archive that could not be written back keeps its window.
  const PreviewSlot& s = data();
  if (IsArchive(s.kind) && s.contentsChanged) return false;
  deleteTemporaryFiles();
  return true;
}

void PreviewWindow::onDestroy() {
  if (zip::RunningJobWindow() == this) zip::AbandonArchiver();
  for (const auto& [qtTimer, job] : pollTimers_) killTimer(qtTimer);
  pollTimers_.clear();
  setBusyCursor(false);
  ClearSlotIcons(data());
  deleteTemporaryFiles();
}

}  // namespace icon

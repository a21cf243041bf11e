/*
 * Holds the program's one set of windows, an Edit window and a fixed number of Preview slots, and
 * opens, finds, arranges and closes them. Windows do not know the set directly: they get small
 * adapter objects that pass their requests on to the functions here. Adapters and functions share
 * the state behind Windows(), where an open window is a non-null pointer and each Preview slot
 * also has a table entry. Opening registers a window there, and windowGone must take it out again,
 * or lookups would return a dead pointer.
 */
#include "iconeditor/app/window_set.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "iconeditor/edit/edit_window.h"
#include "iconeditor/edit/preview_side.h"
#include "iconeditor/frame/help.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/preview/preview_host.h"
#include "iconeditor/preview/preview_window.h"

namespace icon::app {
namespace {

using frame::kEditWindow;

// The hourglass while windows are made.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so this may nest inside the wait cursor of the program's
  // start; the destructor takes off just its own, on early returns too.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Leaves the minimized or maximized state first, so that the place applies to the normal window.
void moveTo(frame::TopWindow& w, const frame::Place& p, bool toTop) {
  w.showNormal();
  w.move(p.x, p.y);
  w.resize(p.width, p.height);
  if (toTop) w.raise();
}

void showAndFocus(frame::TopWindow& w) {
  w.showNormal();
  w.raise();
  w.activateWindow();
}

std::array<bool, kSlotCount> openSlots() {
  std::array<bool, kSlotCount> open{};
  for (int i = 0; i < kSlotCount; ++i) open[static_cast<size_t>(i)] = Windows().previews[static_cast<size_t>(i)];
  return open;
}

// A default place, with the default background.
frame::WindowPlace withDefaultBackground(const frame::Place& p) { return {p.x, p.y, p.width, p.height, 15}; }

// What the frame of every window asks of the set.
class FrameSide final : public frame::WindowSetHost {
 public:
  std::vector<frame::ShownPreview> previews() const override {
    std::vector<frame::ShownPreview> shown;
    WindowSet& set = Windows();
    for (int i = 0; i < kSlotCount; ++i) {
      if (!set.previews[static_cast<size_t>(i)]) continue;
      const PreviewSlot& s = set.slotTable[i];
      // The slot number travels with the names because closed slots are skipped: with slots 0 and
      // 2 open, the second entry is slot 2.
      shown.push_back({i, s.displayDirectory, s.displayFile});
    }
    return shown;
  }
  bool previewSlotFree() const override {
    for (PreviewWindow* p : Windows().previews)
      if (!p) return true;
    return false;
  }
  void openPreview() override { OpenPreviewWindow(true); }
  void showEditWindow() override {
    // The pointer is tested first because OpenEditWindow returns false when an Edit window already
    // exists.
    if (Windows().edit || OpenEditWindow(true)) {
      frame::TopWindow* edit = WindowAt(kEditWindow);
      edit->raise();
      edit->activateWindow();
    }
  }
  void showPreview(int slot) override {
    if (frame::TopWindow* w = WindowAt(slot)) showAndFocus(*w);
  }
  void tile() override { Tile(); }
  void cascade(const frame::TopWindow& from) override { Cascade(from); }
  bool isLastWindow(const frame::TopWindow& window) const override { return IsLastWindow(&window); }
  bool closeAll() override { return CloseAll(); }
  // Only forgets the window; deleting it is not done here. Clearing a Preview window's pointer
  // frees its slot for OpenPreviewWindow, and the fresh table entry drops the old file's names.
  void windowGone(frame::TopWindow& window) override {
    WindowSet& set = Windows();
    if (window.kind() == frame::WindowKind::Edit) {
      set.edit = nullptr;
      return;
    }
    set.previews[static_cast<size_t>(window.slot())] = nullptr;
    set.slotTable[window.slot()] = PreviewSlot{};
  }
};

// What a Preview window asks of the Edit window.
class EditorSide final : public preview::EditorLink {
 public:
  std::optional<preview::LinkedIcon> linkedIcon() const override {
    EditWindow* edit = Windows().edit;
    if (!edit || !edit->previewLink()) return std::nullopt;
    return preview::LinkedIcon{edit->previewLink()->slot, edit->previewLink()->index};
  }
  // Without an Edit window there is nothing to save, so the answer is to go on.
  bool askSaveChanges() override { return !Windows().edit || Windows().edit->files().askSaveChanges(); }
  void makeUntitled() override {
    if (EditWindow* edit = Windows().edit) edit->files().makeUntitled();
  }
  void editIcon(int slot) override {
    WindowSet& set = Windows();
    if (!set.edit && !OpenEditWindow(true)) return;
    set.edit->loadFromPreview(slot);
    showAndFocus(*set.edit);
  }
};

// What the Edit window asks of the Preview windows.
class PreviewsSide final : public edit::PreviewSide {
 public:
  SlotTable& slotTable() override { return Windows().slotTable; }
  void refresh(int slot) override {
    frame::TopWindow* preview = WindowAt(slot);
    if (!preview) return;
    preview->command(CmdRefresh, kRefreshAfterEditWrite);
    // Set after the command, so the flag ends up true whatever the refresh does to the entry.
    Windows().slotTable[slot].contentsChanged = true;
  }
};

// The windows are handed references to these, so they must outlive every window. They hold no
// state of their own and reach the set through Windows() at each call.
FrameSide frameSide;
EditorSide editorSide;
PreviewsSide previewsSide;

}  // namespace

// Built on first use, so it does not depend on the order in which static objects are initialized.
WindowSet& Windows() {
  static WindowSet set;
  return set;
}

frame::WindowSetHost& FrameHost() { return frameSide; }

// Null for a closed window and for a number out of range. kEditWindow is no slot number, so it is
// handled before the bounds check.
frame::TopWindow* WindowAt(int window) {
  WindowSet& set = Windows();
  if (window == kEditWindow) return set.edit;
  if (window < 0 || window >= kSlotCount) return nullptr;
  return set.previews[static_cast<size_t>(window)];
}

// Starts from estimates by the style and a menu bar that is never shown, then replaces them with
// measurements from the first visible window, the Edit window being looked at first.
frame::ScreenMetrics CurrentScreenMetrics() {
  frame::ScreenMetrics m;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    m.width = screen->geometry().width();
    m.height = screen->geometry().height();
  }
  m.captionHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  m.frameHeight = 4;
  QMenuBar probe;
  probe.addMenu(QStringLiteral("&File"));
  m.menuHeight = probe.sizeHint().height();
  // A window on screen tells what the window manager really adds.
  for (int i = kEditWindow; i < kSlotCount; ++i) {
    frame::TopWindow* w = WindowAt(i);
    if (!w || !w->isVisible()) continue;
    // With the client area at (104, 130) and the frame at (100, 100), top is 30 and side is 4,
    // which gives a caption of 26 and a frame of 4.
    int top = w->geometry().y() - w->frameGeometry().y();
    int side = w->geometry().x() - w->frameGeometry().x();
    // Without a title bar in the measured frame, top is not above side, and the estimates stay.
    if (top > side && side >= 0) {
      m.captionHeight = top - side;
      m.frameHeight = side;
    }
    m.menuHeight = w->menuBar()->height();
    break;
  }
  return m;
}

bool OpenEditWindow(bool show) {
  WindowSet& set = Windows();
  if (set.edit) return false;
  WaitCursor wait;
  auto* w = new EditWindow(withDefaultBackground(frame::EditDefaultPlace(CurrentScreenMetrics())), frameSide,
                           previewsSide);
  set.edit = w;
  w->showTitle(w->directory(), w->fileName());
  if (show) w->show();
  return true;
}

bool OpenPreviewWindow(bool show) {
  WaitCursor wait;
  WindowSet& set = Windows();
  int slot = 0;
  while (slot < kSlotCount && set.previews[static_cast<size_t>(slot)]) ++slot;
  // All slots are taken. Otherwise slot is the lowest free one: with 0 and 1 open, it is 2.
  if (slot == kSlotCount) return false;
  // Cleared before the window is made, since the constructor is given the table.
  set.slotTable[slot] = PreviewSlot{};
  auto* w = new PreviewWindow(slot, withDefaultBackground(frame::PreviewDefaultPlace(slot, CurrentScreenMetrics())),
                              frameSide, set.slotTable, editorSide);
  set.previews[static_cast<size_t>(slot)] = w;
  if (show) w->show();
  // Runs after the window is registered, so that lookups by slot already find it.
  w->command(CmdNewScratch);
  return true;
}

bool IsLastWindow(const frame::TopWindow* window) {
  WindowSet& set = Windows();
  for (PreviewWindow* p : set.previews)
    if (p && static_cast<const frame::TopWindow*>(p) != window) return false;
  return !set.edit || static_cast<const frame::TopWindow*>(set.edit) == window;
}

// Closes the windows one by one, the Edit window first. The first refusal stops the run and
// returns false; windows destroyed before it stay closed.
bool CloseAll() {
  WindowSet& set = Windows();
  // The help viewer is a program of its own: it stays when the editor ends.
  frame::KeepHelpRunning(true);
  auto cancelled = [] {
    frame::KeepHelpRunning(false);
    return false;
  };
  if (EditWindow* edit = set.edit) {
    if (!edit->prepareClose()) return cancelled();
    edit->showNormal();
    edit->destroyWindow();
  }
  // p is a copy of the pointer, so it stays usable if windowGone clears the entry during the loop.
  for (PreviewWindow* p : set.previews) {
    if (!p) continue;
    p->showNormal();
    if (!p->prepareClose()) return cancelled();
    p->destroyWindow();
  }
  // A quit function in the set takes the place of ending the event loop. The explicit exit is
  // needed because closing the last window does not end the program.
  if (set.quit) {
    set.quit();
  } else {
    QCoreApplication::exit(0);
  }
  return true;
}

void Tile() {
  // WindowAt is dereferenced unchecked: the plan may name only windows reported open here. Only
  // the Edit window is raised, above the tiled Preview windows.
  for (const frame::Move& m : frame::TilePlan(Windows().edit, openSlots(), CurrentScreenMetrics()))
    moveTo(*WindowAt(m.window), m.place, m.window == kEditWindow);
}

void Cascade(const frame::TopWindow& from) {
  int origin = from.kind() == frame::WindowKind::Edit ? kEditWindow : from.slot();
  std::vector<frame::Move> plan = frame::CascadePlan(Windows().edit, openSlots(), origin, CurrentScreenMetrics());
  // Each window is raised in plan order, so the last one ends on top.
  for (const frame::Move& m : plan) moveTo(*WindowAt(m.window), m.place, true);
  // The window left on top has the keyboard: `from`, or the last Preview
  // window when the Edit window asked.
  if (!plan.empty()) WindowAt(plan.back().window)->activateWindow();
}

}  // namespace icon::app

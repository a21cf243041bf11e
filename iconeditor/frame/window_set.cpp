/*
 * Holds the program's single set of windows and acts on it as a whole: opening, finding, arranging
 * and closing them. A window is entered in the set right after it is constructed, and a null
 * pointer means a free place. For tile and cascade, the screen metrics and the open slots go into
 * a plan, and moveTo carries out its moves in order. Closing asks each window in turn and stops at
 * the first refusal.
 */
#include "iconeditor/frame/window_set.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <vector>

#include "iconeditor/edit/edit_window.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/frame/top_window.h"
#include "iconeditor/preview/preview_window.h"
#include "platform/qt/text.h"

namespace icon::frame {
namespace {

std::vector<int>& slotStack() {
  static std::vector<int> stack;
  return stack;
}

// The hourglass while windows are made.
class WaitCursor {
 public:
  // Qt stacks override cursors, so each one set needs one restore; the destructor gives it on
  // every return path.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

void moveTo(TopWindow& w, const Place& p, bool toTop) {
  // Leaves the maximized or minimized state first, so that the new place applies to the normal
  // window.
  w.showNormal();
  w.move(p.x, p.y);
  w.resize(p.width, p.height);
  if (toTop) w.raise();
}

std::array<bool, kSlotCount> openSlots() {
  std::array<bool, kSlotCount> open{};
  for (int i = 0; i < kSlotCount; ++i) open[static_cast<size_t>(i)] = Windows().previews[static_cast<size_t>(i)];
  return open;
}

// A default place, with the default background.
WindowPlace withDefaultBackground(const Place& p) { return {p.x, p.y, p.width, p.height, 15}; }

}  // namespace

WindowSet& Windows() {
  static WindowSet set;
  return set;
}

// The innermost scope wins: with a scope for slot 2 inside one for slot 0 this gives 2, then 0
// again when the inner one ends.
int CurrentSlot() { return slotStack().empty() ? -1 : slotStack().back(); }
CurrentSlotScope::CurrentSlotScope(int slot) { slotStack().push_back(slot); }
CurrentSlotScope::~CurrentSlotScope() { slotStack().pop_back(); }

TopWindow* WindowAt(int window) {
  WindowSet& set = Windows();
  // Tested before the range check, which would reject kEditWindow because it is -1.
  if (window == kEditWindow) return set.edit;
  if (window < 0 || window >= kSlotCount) return nullptr;
  return set.previews[static_cast<size_t>(window)];
}

// Starts from the style's estimates and replaces them with measurements from the first visible
// window, the Edit window before the Previews.
ScreenMetrics CurrentScreenMetrics() {
  ScreenMetrics m;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    m.width = screen->geometry().width();
    m.height = screen->geometry().height();
  }
  m.captionHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  m.frameHeight = 4;
  QMenuBar probe;
  // A bar without entries would not show the height of a real one; the probe itself is never
  // shown.
  probe.addMenu(QStringLiteral("&File"));
  m.menuHeight = probe.sizeHint().height();
  // A window on screen tells what the window manager really adds.
  for (int i = kEditWindow; i < kSlotCount; ++i) {
    TopWindow* w = WindowAt(i);
    if (!w || !w->isVisible()) continue;
    int top = w->geometry().y() - w->frameGeometry().y();
    int side = w->geometry().x() - w->frameGeometry().x();
    // The side border is taken to be as thick as the top one: top 32 and side 4 give a caption of
    // 28 and a frame of 4. A window without decoration measures 0 and 0, and the estimates stay.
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
  auto* w = new EditWindow(withDefaultBackground(EditDefaultPlace(CurrentScreenMetrics())));
  set.edit = w;
  SetWindowTitle(*w, w->directory(), w->fileName());
  if (show) w->show();
  return true;
}

bool OpenPreviewWindow(bool show) {
  WaitCursor wait;
  WindowSet& set = Windows();
  int slot = 0;
  while (slot < kSlotCount && set.previews[static_cast<size_t>(slot)]) ++slot;
  // The lowest free slot is used, so a closed window's slot is taken again; with all slots in use
  // nothing opens.
  if (slot == kSlotCount) return false;
  // Clears what an earlier window in this slot left, before the new one is constructed.
  set.slotTable[slot] = PreviewSlot{};
  auto* w = new PreviewWindow(slot, withDefaultBackground(PreviewDefaultPlace(slot, CurrentScreenMetrics())));
  set.previews[static_cast<size_t>(slot)] = w;
  if (show) w->show();
  // Sent after the window is entered in the set, so that a lookup by slot during the command finds
  // it.
  w->command(CmdNewScratch);
  return true;
}

void SetWindowTitle(TopWindow& window, std::string_view directory, std::string_view name) {
  window.setWindowTitle(platform::qt::toQt(WindowTitle(window.kind(), directory, name)));
}

bool IsLastWindow(const TopWindow* window) {
  WindowSet& set = Windows();
  for (PreviewWindow* p : set.previews)
    if (p && static_cast<const TopWindow*>(p) != window) return false;
  return !set.edit || static_cast<const TopWindow*>(set.edit) == window;
}

// Windows already destroyed stay closed when a later one refuses: if the second Preview window
// cancels, the Edit window and the first are gone, the others remain, and the program runs on.
bool CloseAll() {
  WindowSet& set = Windows();
  if (EditWindow* edit = set.edit) {
    if (!edit->prepareClose()) return false;
    edit->showNormal();
    edit->destroyWindow();
  }
  for (PreviewWindow* p : set.previews) {
    if (!p) continue;
    p->showNormal();
    if (!p->prepareClose()) return false;
    p->destroyWindow();
  }
  // A quit function, when set, replaces the event loop's exit.
  if (set.quit) {
    set.quit();
  } else {
    QCoreApplication::exit(0);
  }
  return true;
}

void Tile() {
  // The dereference relies on the plan naming only open windows. Only the Edit window is raised.
  for (const Move& m : TilePlan(Windows().edit, openSlots(), CurrentScreenMetrics()))
    moveTo(*WindowAt(m.window), m.place, m.window == kEditWindow);
}

void Cascade(const TopWindow& from) {
  int origin = from.kind() == WindowKind::Edit ? kEditWindow : from.slot();
  // Every move raises its window, so the order of the plan becomes the stacking order.
  for (const Move& m : CascadePlan(Windows().edit, openSlots(), origin, CurrentScreenMetrics()))
    moveTo(*WindowAt(m.window), m.place, true);
}

}  // namespace icon::frame

// Dragging an icon out of a Preview window and dropping it: onto another
// Preview window (copied or moved, replacing or appended), the Edit window
// (edited), the desktop or a panel (installed), or nowhere (a beep).
#include <QApplication>
#include <QGuiApplication>

#include "iconeditor/edit/edit_window.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/preview/beep.h"
#include "iconeditor/preview/drag_cursors.h"
#include "iconeditor/preview/icon_grid_view.h"
#include "iconeditor/preview/preview_window.h"
#include "iconeditor/preview/shell_target.h"

namespace icon {
namespace {

using preview::DragCursor;

enum class Target { Self, Edit, Preview, Shell, Nothing };

struct DropPlace {
  Target target = Target::Nothing;
  PreviewWindow* preview = nullptr;
};

DropPlace placeAt(const PreviewWindow* self, QPoint global) {
  QWidget* under = QApplication::widgetAt(global);
  QWidget* top = under ? under->window() : nullptr;
  if (top == self) return {Target::Self};
  if (top && top == frame::Windows().edit) return {Target::Edit};
  if (auto* p = dynamic_cast<PreviewWindow*>(top)) return {Target::Preview, p};
  if (!top && preview::IsShellTarget(global)) return {Target::Shell};
  return {};
}

bool copies(Qt::KeyboardModifiers m) { return m & (Qt::ShiftModifier | Qt::ControlModifier); }

bool sameContainer(const PreviewSlot& a, const PreviewSlot& b) {
  return a.kind == b.kind && a.displayDirectory == b.displayDirectory && a.displayFile == b.displayFile;
}

}  // namespace

void PreviewWindow::gridDragged(QPoint at, QPoint global, Qt::KeyboardModifiers modifiers) {
  if (!dragging_) {
    if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    int index = IconAt(grid(), pressedAt_.x(), pressedAt_.y());
    if (index < 0 || index != data().selected) return;
    dragging_ = true;
    view().surface()->grabMouse();
    QGuiApplication::setOverrideCursor(preview::CursorFor(DragCursor::CopyMove));
  }
  showDragTarget(global, modifiers);
}

void PreviewWindow::showDragTarget(QPoint global, Qt::KeyboardModifiers modifiers) {
  DropPlace place = placeAt(this, global);
  DragCursor cursor = DragCursor::Vanish;
  switch (place.target) {
    case Target::Self: cursor = DragCursor::CopyMove; break;
    case Target::Edit: cursor = DragCursor::Edit; break;
    case Target::Shell: cursor = DragCursor::Install; break;
    case Target::Nothing: break;
    case Target::Preview: {
      cursor = copies(modifiers) || data().kind == SourceKind::Executable ? DragCursor::Copy : DragCursor::Move;
      PreviewSlot& target = place.preview->data();
      if (IsLibraryLike(target.kind) || target.kind == SourceKind::Executable) {
        QPoint at = place.preview->view().surface()->mapFromGlobal(global);
        int index = IconAt(place.preview->grid(), at.x(), at.y());
        if (index >= 0) place.preview->select(index);
        else if (target.kind == SourceKind::Executable) cursor = DragCursor::CopyMove;
      }
      break;
    }
  }
  QGuiApplication::changeOverrideCursor(preview::CursorFor(cursor));
}

void PreviewWindow::gridReleased(QPoint global, Qt::KeyboardModifiers modifiers) {
  if (!dragging_) return;
  dragging_ = false;
  view().surface()->releaseMouse();
  QGuiApplication::restoreOverrideCursor();
  DropPlace place = placeAt(this, global);
  switch (place.target) {
    case Target::Self: break;
    case Target::Edit: editSelected(); break;
    case Target::Shell: command(CmdPreviewInstall); break;
    case Target::Preview:
      place.preview->dropIcon(slot(), place.preview->view().surface()->mapFromGlobal(global), copies(modifiers));
      break;
    case Target::Nothing: preview::Beep(); break;
  }
}

void PreviewWindow::dropIcon(int sourceSlot, QPoint at, bool shiftOrCtrl) {
  PreviewWindow* source = frame::Windows().previews[static_cast<size_t>(sourceSlot)];
  if (!source || source == this) return;
  frame::CurrentSlotScope scope(slot());
  PreviewSlot& from = source->data();
  PreviewSlot& to = data();
  if (from.selected < 0 || from.selected >= from.count()) return;
  if (to.displayDirectory.empty()) {
    ui_.message(text::kNoTargetOpen, text::kCaptionCopyMove, BoxIcon::Warning);
    return;
  }
  if (to.count() >= kMaxSlotIcons) {
    ui_.message(text::kTooManyInTarget, text::kCaptionCopyMove, BoxIcon::Warning);
    return;
  }

  // Into a library or an executable: over an icon it may be replaced.
  bool records = IsLibraryLike(to.kind) || to.kind == SourceKind::Executable;
  int replaced = -1;
  if (records) {
    int index = IconAt(grid(), at.x(), at.y());
    if (index < 0 && to.kind == SourceKind::Executable) {
      preview::Beep();
      return;
    }
    if (index >= 0) {
      select(index);
      Answer a = ui_.ask(text::kReplaceSelected, text::kCaptionCopyMove, Buttons::YesNoCancel, Answer::Yes);
      if (a == Answer::Cancel) return;
      if (a == Answer::Yes) replaced = index;
    }
    if (replaced < 0 && to.kind == SourceKind::Executable) return;
  }

  if (!source->ensureIconLoaded(from.selected)) return;
  const IconEntry& dragged = from.entries[static_cast<size_t>(from.selected)];
  IconImage image = *dragged.image;
  std::string name = dragged.name;

  std::string icoName;
  if (!records) {
    if (dragged.deleted()) {
      ui_.message(text::kDeletedIntoIco, "", BoxIcon::Warning);
      return;
    }
    icoName = LowerAscii(FileNameOf(name));
    if (!HasExtension(icoName)) icoName += ".ico";
    if (!ConfirmReplace(ui_, to.displayDirectory + icoName, true)) return;
  }
  if (!source->guardEditLink(!IsIcoLike(to.kind))) return;

  uint32_t position = replaced >= 0 ? to.entries[static_cast<size_t>(replaced)].offset : 0;
  std::string file = records ? to.displayFile : icoName;
  if (!WriteIconImage(workspace_, image, to.displayDirectory, file, to.kind, name, &position)) return;

  std::string shownName;
  if (records) {
    shownName = name.substr(0, name.find('.'));
    if (replaced >= 0) {
      IconEntry& e = to.entries[static_cast<size_t>(replaced)];
      e.image = std::make_unique<IconImage>(image);
      e.multiFormFlag = false;
      if (to.kind != SourceKind::Executable) e.name = shownName;
      else shownName = e.name;
    } else {
      IconEntry e;
      e.name = shownName;
      e.offset = position;
      e.image = std::make_unique<IconImage>(image);
      to.entries.push_back(std::move(e));
    }
  } else {
    shownName = icoName;
    bool present = false;
    for (IconEntry& e : to.entries) {
      if (e.name != icoName) continue;
      e.image.reset();  // read again from the new file
      present = true;
    }
    if (!present) {
      IconEntry e;
      e.name = icoName;
      to.entries.push_back(std::move(e));
    }
  }
  if (to.kind != SourceKind::Executable) {
    SortSlot(to);
    for (int i = 0; i < to.count(); ++i) {
      if (to.entries[static_cast<size_t>(i)].name == shownName) to.selected = i;
    }
    preview::Grid& g = grid();
    to.top = preview::Scrolls(g) ? std::min(to.selected / g.columns * g.columns, preview::MaxTop(g)) : 0;
  }
  to.contentsChanged = true;
  ReserveResources(slotTable(), slot());
  contentsRead();
  view().surface()->repaint();

  // A move takes the icon away from where it came from.
  if (from.kind != SourceKind::Executable && !shiftOrCtrl && !sameContainer(from, to))
    source->deleteIcon(from.selected);
}

}  // namespace icon

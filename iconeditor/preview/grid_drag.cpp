// The drag of an icon as the toolkit sees it: the pointer held by the grid,
// the window under it, and the cursor that says what a drop there does.
// What a drop does is the controller's.
#include <QApplication>
#include <QGuiApplication>

#include "iconeditor/preview/drag_cursors.h"
#include "iconeditor/preview/icon_grid_view.h"
#include "iconeditor/preview/preview_window.h"
#include "iconeditor/preview/shell_target.h"

namespace icon {
namespace {

preview::DragKeys keysOf(Qt::KeyboardModifiers m) {
  return {(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0};
}

gdi::Point pointOf(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

// Tests this window first, since it is a PreviewWindow too and would otherwise count as another
// one. The shell is asked about only where none of the program's own windows lies under the
// pointer; a window of some other kind gives the default Place. Only a Preview target carries a
// point, in that window's surface coordinates.
PreviewWindow::Place PreviewWindow::placeAt(QPoint global) const {
  using preview::DropTarget;
  QWidget* under = QApplication::widgetAt(global);
  QWidget* top = under ? under->window() : nullptr;
  if (top == this) return {DropTarget::Self, nullptr, {}};
  if (auto* p = dynamic_cast<PreviewWindow*>(top))
    return {DropTarget::Preview, p, pointOf(p->view().surface()->mapFromGlobal(global))};
  auto* window = dynamic_cast<frame::TopWindow*>(top);
  if (window && window->kind() == frame::WindowKind::Edit) return {DropTarget::Edit, nullptr, {}};
  if (!top && preview::IsShellTarget(global)) return {DropTarget::Shell, nullptr, {}};
  return {};
}

void PreviewWindow::gridPressed(QPoint at) {
  pressedAt_ = at;
  controller_.pressed(pointOf(at));
}

void PreviewWindow::gridDragged(QPoint at, QPoint global, Qt::KeyboardModifiers modifiers) {
  if (!dragging_) {
    // Movement is counted across plus down: with a start distance of 10, a pointer 6 across and 4
    // down starts the drag, 5 and 4 does not. The controller must also agree, which it does when
    // the press was on the selected icon.
    if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance() || !controller_.dragStarts()) return;
    dragging_ = true;
    // With the mouse grabbed, moves and the release still arrive here when the pointer is over
    // other windows.
    view_->surface()->grabMouse();
    QGuiApplication::setOverrideCursor(preview::CursorFor(preview::DragCursor::CopyMove));
  }
  Place place = placeAt(global);
  PreviewWindow* other = place.preview;
  // Asked on each move and not only for the cursor: dragOver also selects the icon under the
  // pointer in another window that holds records.
  preview::DragCursor cursor =
      controller_.dragOver(place.target, other ? &other->controller() : nullptr, place.at, keysOf(modifiers));
  // Replaces the override cursor set at the start instead of stacking another, so the single
  // restore in gridReleased is enough.
  QGuiApplication::changeOverrideCursor(preview::CursorFor(cursor));
}

void PreviewWindow::gridReleased(QPoint global, Qt::KeyboardModifiers modifiers) {
  if (!dragging_) return;
  // The drag is fully ended before the drop, because a drop can open question boxes, which need
  // the mouse and the normal cursor back.
  dragging_ = false;
  view_->surface()->releaseMouse();
  QGuiApplication::restoreOverrideCursor();
  Place place = placeAt(global);
  PreviewWindow* other = place.preview;
  controller_.drop(place.target, other ? &other->controller() : nullptr, place.at, keysOf(modifiers));
}

}  // namespace icon

/*
 * Joins Qt to the editor in both directions. Mouse and key events are translated and passed to
 * editor_, which draws into its own surface and calls back through the EditHost methods for
 * repaints, cursor shapes, pointer confinement and screen grabs; paintEvent then copies the
 * surface to the window. Press, move and release points pass through confined first. After input,
 * stateChanged lets the window refresh what depends on it. The tool buttons are children of the
 * canvas, placed from the editor's layout, and send their commands out through onCommand rather
 * than to the editor.
 */
#include "iconeditor/edit/edit_canvas.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "iconeditor/edit/pointer_buttons.h"
#include "iconeditor/edit/qt_bitmap.h"
#include "iconeditor/edit/resources/edit_cursors.h"
#include "iconeditor/model/commands.h"

namespace icon::edit {

namespace {
// The cast drops the fraction towards zero: 12.9 becomes 12, and -0.5 becomes 0.
gdi::Point pointOf(const QPointF& p) { return {static_cast<int32_t>(p.x()), static_cast<int32_t>(p.y())}; }

EditKey keyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return EditKey::Left;
    case Qt::Key_Right: return EditKey::Right;
    case Qt::Key_Up: return EditKey::Up;
    case Qt::Key_Down: return EditKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EditKey::Enter;
    case Qt::Key_Space: return EditKey::Space;
    case Qt::Key_Escape: return EditKey::Escape;
    case Qt::Key_Delete: return EditKey::Delete;
    default: return EditKey::Other;
  }
}

MouseButton buttonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
}
}  // namespace

EditCanvas::EditCanvas(QWidget* parent) : QWidget(parent), editor_(*this) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, moves with no button held would not arrive and the cursor shape would not
  // follow the pointer.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (int i = 0; i < kToolButtonCount; ++i) {
    auto* button = new ToolButton(CmdFirstTool + i, this);
    buttons_[static_cast<size_t>(i)] = button;
    // The capture button goes down at the press, before its command is sent on release;
    // setCaptureButtonDown sets it from then on.
    connect(button, &QAbstractButton::pressed, this, [this, button] {
      if (button->command() == CmdLastTool) button->setShownDown(true);
    });
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      if (onCommand) onCommand(button->command());
    });
  }
  // editor_ is built before the buttons exist, so the starting tool is shown here.
  toolChanged();
}

// The override cursor belongs to the application, so one left over would outlive this widget.
// setBusy(false) lowers busyDepth_, which ends the loop.
EditCanvas::~EditCanvas() {
  while (busyDepth_ > 0) setBusy(false);
}

ToolButton* EditCanvas::toolButton(int command) const {
  const int i = command - CmdFirstTool;
  return i >= 0 && i < kToolButtonCount ? buttons_[static_cast<size_t>(i)] : nullptr;
}

void EditCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const gdi::Bitmap& surface = editor_.surface();
  // QImage wraps the surface's pixels without copying them, four bytes each, so the surface must
  // not be replaced while image is in use.
  const QImage image(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
                     surface.width() * 4, QImage::Format_RGB32);
  painter.drawImage(event->rect(), image, event->rect());
}

void EditCanvas::resizeEvent(QResizeEvent*) {
  editor_.resize(width(), height());
  placeButtons();
}

void EditCanvas::placeButtons() {
  const EditLayout& layout = editor_.layout();
  for (int i = 0; i < kToolButtonCount; ++i) {
    const gdi::Rect& r = layout.buttons[static_cast<size_t>(i)];
    buttons_[static_cast<size_t>(i)]->move(r.left, r.top);
  }
}

void EditCanvas::mousePressEvent(QMouseEvent* event) {
  constexpr int kActivationClickMs = 300;
  // A press at the same spot within 300 ms of the activation is taken as the click that activated
  // the window. The noted position is cleared either way, so just the first press after an
  // activation is tested.
  if (activationClickAt_ && sinceActivation_.elapsed() < kActivationClickMs &&
      event->globalPosition().toPoint() == *activationClickAt_) {
    editor_.activatedByClick();
  }
  activationClickAt_.reset();
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    editor_.buttonDown(buttonOf(event->button()), confined(pointOf(event->position())));
  }
  stateChanged();
}

void EditCanvas::mouseMoveEvent(QMouseEvent* event) {
  const gdi::Point point = confined(pointOf(event->position()));
  editor_.mouseMove(point, event->buttons() & Qt::LeftButton, event->buttons() & Qt::RightButton);
  showCursorAt(point);
  stateChanged();
}

void EditCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
    editor_.buttonUp(buttonOf(event->button()), confined(pointOf(event->position())));
  }
  stateChanged();
}

void EditCanvas::leaveEvent(QEvent*) { editor_.mouseLeft(); }

// A click that activates the window only activates it. The activation
// arrives before the click: with the button still down, or, for a quick
// click, with the pointer already where the press will be.
bool EditCanvas::event(QEvent* event) {
  // A running capture is left out, so activation does not make the editor ignore the click that
  // follows.
  if (event->type() == QEvent::WindowActivate && !editor_.capturing()) {
    const PointerNow pointer = QueryPointer();
    activationClickAt_.reset();
    if (pointer.known && pointer.buttonHeld) editor_.activatedByClick();
    else if (pointer.known) activationClickAt_ = pointer.position, sinceActivation_.start();
  }
  return QWidget::event(event);
}

void EditCanvas::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (!editor_.keyDown(keyOf(event->key()), mods & Qt::ShiftModifier, mods & Qt::ControlModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  stateChanged();
}

// The keyboard stays with the grid when a tool button is clicked.
void EditCanvas::focusOutEvent(QFocusEvent* event) {
  QWidget* next = QApplication::focusWidget();
  if (next && next != this && isAncestorOf(next)) setFocus(Qt::OtherFocusReason);
  QWidget::focusOutEvent(event);
}

void EditCanvas::invalidate(const gdi::Rect& area) {
  if (!area.empty()) update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

gdi::Point EditCanvas::cursorPosition() { return pointOf(mapFromGlobal(QCursor::pos())); }

void EditCanvas::setCursorPosition(gdi::Point point) {
  QCursor::setPos(mapToGlobal(QPoint(point.x, point.y)));
  showCursorAt(point);
}

void EditCanvas::showCursorAt(gdi::Point point) {
  const EditCursor wanted = editor_.cursorAt(point);
  if (wanted == cursorShape_) return;
  setCursorShape(wanted);
}

void EditCanvas::setCursorShape(EditCursor cursor) {
  // Recorded also when the editor sets the shape itself, so that showCursorAt compares against
  // what is shown.
  cursorShape_ = cursor;
  switch (cursor) {
    case EditCursor::Cross: setCursor(LoadEditCursor("MyCrossCur")); break;
    case EditCursor::Outline: setCursor(LoadEditCursor("OutlineCur")); break;
    case EditCursor::Arrow: unsetCursor(); break;
  }
}

// Qt cannot confine the pointer: points outside are taken at the nearest
// edge and the pointer is put back there.
void EditCanvas::confineCursor(const gdi::Rect* area) {
  if (area) confinement_ = *area;
  else confinement_.reset();
}

gdi::Point EditCanvas::confined(gdi::Point point) {
  if (!confinement_) return point;
  const gdi::Rect& r = *confinement_;
  // Right and bottom are exclusive: with an area from 0 to 32, x = 40 becomes 31. The area must be
  // at least one pixel each way, as std::clamp needs its low bound no higher than its high one.
  const gdi::Point inside{std::clamp(point.x, r.left, r.right - 1), std::clamp(point.y, r.top, r.bottom - 1)};
  if (!(inside == point)) QCursor::setPos(mapToGlobal(QPoint(inside.x, inside.y)));
  return inside;
}

void EditCanvas::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each one set is counted and restored once; a surplus false
    // does nothing.
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

// The grab carries the outline, so it shows wherever the pointer is while
// capturing, over the desktop and other programs' windows too, not only
// over this window.
void EditCanvas::captureMouse(bool on) {
  if (on) grabMouse(LoadEditCursor("OutlineCur"));
  else releaseMouse();
}

gdi::Bitmap EditCanvas::grabScreen(gdi::Point topLeft) {
  const QRect wanted(mapToGlobal(QPoint(topLeft.x, topLeft.y)), QSize(32, 32));
  gdi::Bitmap area(32, 32, gdi::rgb(0, 0, 0));
  QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return area;
  // Beyond the screen's edge the area stays black.
  const QRect part = wanted.intersected(screen->geometry());
  if (part.isEmpty()) return area;
  const QPoint origin = screen->geometry().topLeft();
  // grabWindow takes coordinates relative to the screen, hence the origin is subtracted.
  const gdi::Bitmap grabbed = FromQImage(
      screen->grabWindow(0, part.x() - origin.x(), part.y() - origin.y(), part.width(), part.height()).toImage());
  gdi::DeviceContext dc(area);
  // Puts the visible part where it belongs in the square: one starting 10 pixels left of the
  // screen has 22 columns to copy, placed from column 10 on.
  dc.bitBlt(part.x() - wanted.x(), part.y() - wanted.y(), grabbed.width(), grabbed.height(), grabbed, 0, 0,
            gdi::SRCCOPY);
  return area;
}

void EditCanvas::setCaptureButtonDown(bool down) { buttons_.back()->setShownDown(down); }

void EditCanvas::toolChanged() {
  // The last button is left out: it shows the capture mode and is not a current tool.
  for (int i = 0; i + 1 < kToolButtonCount; ++i) {
    buttons_[static_cast<size_t>(i)]->setShownDown(CmdFirstTool + i == editor_.currentTool());
  }
}

}  // namespace icon::edit

#include "platform/qt/work_area.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/work_area.h"

namespace platform::qt {
namespace {

ScreenBox boxOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Fits the frame as Qt knows it now: without a frame before the window
// manager has framed it. False when it was inside already.
bool fit(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return false;
  const QRect frame = window->frameGeometry();
  const bool resizable = window->minimumSize() != window->maximumSize();
  const ScreenBox wanted = boxOf(frame);
  const ScreenBox fitted = keepInside(wanted, boxOf(screen->availableGeometry()), resizable);
  if (fitted == wanted) return false;
  if (fitted.width != wanted.width || fitted.height != wanted.height)
    window->resize(window->width() - (wanted.width - fitted.width), window->height() - (wanted.height - fitted.height));
  window->move(fitted.x, fitted.y);  // a top-level's position is its frame's
  return true;
}

// Fits the window at each show, move and resize until it is shown, framed
// and found inside; then no longer, so the user may move it anywhere.
class Keeper : public QObject {
 public:
  explicit Keeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    const bool moved = fit(window_);
    const QWindow* native = window_->windowHandle();
    if (!moved && native && native->isExposed() && !native->frameMargins().isNull()) {
      window_->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

QPoint insideWorkArea(const QRect& outer, const QScreen* screen) {
  if (!screen) return outer.topLeft();
  const ScreenBox inside = keepInside(boxOf(outer), boxOf(screen->availableGeometry()), false);
  return {inside.x, inside.y};
}

void keepInsideWorkArea(QWidget* window) {
  fit(window);
  new Keeper(window);
}

}  // namespace platform::qt

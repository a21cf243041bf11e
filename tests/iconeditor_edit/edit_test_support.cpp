/*
 * Puts a real Edit canvas on screen, feeds it Qt mouse and key events, and turns icons into text
 * and back so that tests can compare them as pictures. Client points are worked out from the
 * editor's current layout, so the point helpers give what the click and drag helpers take. The
 * application object has to exist before the canvas is built, and the canvas is activated and
 * focused before a test sends it anything.
 */
#include "tests/iconeditor_edit/edit_test_support.h"

#include <QCursor>
#include <QMouseEvent>

#include "iconeditor/model/palettes.h"

namespace icon::edit::testing {

QApplication& testApp() {
  static int argc = 1;
  static char name[] = "iconeditor_edit_tests";
  static char* argv[] = {name, nullptr};
  // QApplication keeps references to argc and argv, so both are static and outlive it. An instance
  // that is already there is reused, as Qt allows only one.
  static QApplication* app = [] {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
    return new QApplication(argc, argv);
  }();
  return *app;
}

IconImage imageFrom(const std::string& rows) {
  IconImage image;
  int x = 0, y = 0;
  for (char c : rows) {
    if (c == '\n') {
      ++y;
      x = 0;
      continue;
    }
    // Characters past column or row 31 are dropped. Any other character, '.' included, leaves its
    // pixel as a new image has it.
    if (x < kIconSize && y < kIconSize) {
      if (c == '~') image.paint(x, y, InverseColor);
      else if (c >= '0' && c <= '9') image.paint(x, y, c - '0');
      else if (c >= 'a' && c <= 'f') image.paint(x, y, c - 'a' + 10);
    }
    ++x;
  }
  return image;
}

std::string textOf(const IconImage& image) {
  std::string text;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // A negative index that is neither screen nor inverse shows as '?', so it cannot pass for a
      // colour in a comparison.
      const int k = image.drawIndexAt(x, y);
      text += k == ScreenColor ? '.' : k == InverseColor ? '~' : k < 0 ? '?' : "0123456789abcdef"[k];
    }
    text += '\n';
  }
  return text;
}

ShownCanvas::ShownCanvas(int width, int height) {
  testApp();
  canvas_ = std::make_unique<EditCanvas>();
  canvas_->resize(width, height);
  canvas_->show();
  canvas_->activateWindow();
  QApplication::setActiveWindow(canvas_.get());
  (void)QTest::qWaitForWindowActive(canvas_.get());
  canvas_->setFocus();
}

QPoint ShownCanvas::cell(int x, int y) {
  const EditLayout& l = editor().layout();
  // At the default size a cell is 7 pixels, so cell (2, 3) gives 16 + 14 + 3 = 33 and 16 + 21 + 3
  // = 40.
  return {l.grid.left + x * l.cellSize + l.cellSize / 2, l.grid.top + y * l.cellSize + l.cellSize / 2};
}

QPoint ShownCanvas::gridLine(int x, int y) {
  const EditLayout& l = editor().layout();
  return {l.grid.left + x * l.cellSize, l.grid.top + y * l.cellSize};
}

void ShownCanvas::click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
  QTest::mouseClick(canvas_.get(), button, mods, at);
}

void ShownCanvas::drag(std::initializer_list<QPoint> path, Qt::MouseButton button) {
  const QPoint* p = path.begin();
  QTest::mousePress(canvas_.get(), button, {}, *p);
  // The path needs at least one point. With just one, the button goes down and up there with no
  // move between.
  for (++p; p != path.end(); ++p) {
    // A move with the button held, as the pointer would send it.
    QMouseEvent move(QEvent::MouseMove, QPointF(*p), QPointF(canvas_->mapToGlobal(*p)), Qt::NoButton, button, {});
    QApplication::sendEvent(canvas_.get(), &move);
  }
  QTest::mouseRelease(canvas_.get(), button, {}, *(path.end() - 1));
}

void ShownCanvas::key(Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(canvas_.get(), key, mods); }

void ShownCanvas::moveCursor(QPoint to) { QCursor::setPos(canvas_->mapToGlobal(to)); }

QPoint ShownCanvas::cursor() { return canvas_->mapFromGlobal(QCursor::pos()); }

gdi::ColorRef ShownCanvas::shown(QPoint at) { return editor().surface().pixel(at.x(), at.y()); }

}  // namespace icon::edit::testing

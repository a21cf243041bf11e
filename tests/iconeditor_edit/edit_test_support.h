#pragma once
// The Edit window's client area in a test: shown on the offscreen platform
// at the window's default size, with helpers that reach a cell or a grid
// line and send real mouse and key events there.
#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

#include "iconeditor/edit/edit_canvas.h"
#include "iconeditor/model/icon_image.h"

namespace icon::edit::testing {

QApplication& testApp();

// An image as text, one line a row from the top: '.' screen, '~' inverse,
// 0-9 and a-f the drawing colours. Rows and columns not given are screen.
IconImage imageFrom(const std::string& rows);
// The same text of an image, all 32 rows.
std::string textOf(const IconImage& image);

class ShownCanvas {
 public:
  explicit ShownCanvas(int width = 334, int height = 356);
  EditCanvas& canvas() { return *canvas_; }
  EditController& editor() { return canvas_->editor(); }
  const IconImage& work() { return editor().document().work(); }

  // Client points: the centre of icon pixel (x, y), and the crossing of grid lines x and y.
  QPoint cell(int x, int y);
  QPoint gridLine(int x, int y);

  void click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
  // Press at the first point, move through the others, release at the last.
  void drag(std::initializer_list<QPoint> path, Qt::MouseButton button = Qt::LeftButton);
  void key(Qt::Key key, Qt::KeyboardModifiers mods = {});
  void moveCursor(QPoint to);
  QPoint cursor();
  // A pixel of the window's picture.
  gdi::ColorRef shown(QPoint at);

 private:
  std::unique_ptr<EditCanvas> canvas_;
};

}  // namespace icon::edit::testing

#pragma once
// A Preview window's client area: the icon grid and its scroll bar. It
// paints and reports its input through the callbacks it is given, so it
// knows nothing of the window it sits in.
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <string>

#include "iconeditor/preview/grid_geometry.h"

namespace icon::preview {

struct GridViewEvents {
  std::function<void(QImage& picture)> paint;  // the whole client, at its size
  std::function<void(int width, int height)> resized;
  std::function<void(QPoint at)> pressed;  // the left button
  std::function<void(QPoint at, QPoint global, Qt::KeyboardModifiers modifiers)> dragged;
  std::function<void(QPoint global, Qt::KeyboardModifiers modifiers)> released;
  std::function<void()> doubleClicked;
  std::function<void(int qtKey)> key;
  std::function<void(Scroll request, int thumb)> scroll;
};

class IconGridView : public QWidget {
 public:
  IconGridView(QWidget* parent, GridViewEvents events);

  const QFont& smallFont() const { return font_; }
  // The cells the small font gives.
  const CellMetrics& cell() const { return cell_; }
  QWidget* surface() const { return surface_; }
  QScrollBar* scrollBar() const { return bar_; }

  // The scroll bar's range and position from the grid (hidden when the
  // icons fit).
  void updateScrollBar(const Grid& grid);
  // A progress line over the grid until the next read ends ("Reading... ").
  void setStatus(const std::string& text);
  const std::string& status() const { return status_; }

 private:
  GridViewEvents events_;
  QWidget* surface_;
  QScrollBar* bar_;
  QFont font_;
  CellMetrics cell_;
  std::string status_;
  int shownTop_ = 0;
  bool settingBar_ = false;
};

}  // namespace icon::preview

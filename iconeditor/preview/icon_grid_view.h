#pragma once
// A Preview window's client area: the icon grid and its scroll bar. It
// paints what the window's slot holds and hands every input to the window.
#include <QScrollBar>
#include <QWidget>

#include <string>

#include "iconeditor/preview/grid_geometry.h"

namespace icon {
class PreviewWindow;
}

namespace icon::preview {

class IconGridView : public QWidget {
 public:
  explicit IconGridView(PreviewWindow* window);

  Grid& grid() { return grid_; }
  const QFont& smallFont() const { return font_; }
  QWidget* surface() const { return surface_; }
  QScrollBar* scrollBar() const { return bar_; }

  // The scroll bar's range and position from the grid (hidden when the
  // icons fit).
  void updateScrollBar();
  // A progress line over the grid until the next read ends ("Reading... ").
  void setStatus(const std::string& text);
  const std::string& status() const { return status_; }

 private:
  PreviewWindow* window_;
  QWidget* surface_;
  QScrollBar* bar_;
  Grid grid_;
  QFont font_;
  std::string status_;
  bool settingBar_ = false;
};

}  // namespace icon::preview

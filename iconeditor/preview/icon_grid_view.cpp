/*
 * Paints a Preview window's icons and passes its input on. A child widget asks the window to draw
 * into an image, lays the status line over it, and turns mouse, key, wheel and resize events into
 * calls to the window. The scroll bar sends requests too. The lasting scroll position lives in the
 * window's slot; the grid holds a copy, and updateScrollBar() shows that copy on the bar.
 */
#include "iconeditor/preview/icon_grid_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "iconeditor/preview/preview_window.h"
#include "platform/qt/text.h"

namespace icon::preview {
namespace {

// The small font names are written in: the kit's "Helv" at the smallest
// size that stays legible on a modern screen.
QFont smallFontOf() {
  QFont f(QStringLiteral("Helv"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(10);
  return f;
}

class Surface : public QWidget {
 public:
  Surface(PreviewWindow* window, IconGridView* view) : QWidget(view), window_(window), view_(view) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() covers the whole widget with an image of its size, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The image starts with undefined pixels, so paintGrid() has to fill all of it.
    QImage picture(size(), QImage::Format_RGB32);
    window_->paintGrid(picture);
    QPainter p(this);
    p.drawImage(0, 0, picture);
    if (!view_->status().empty()) {
      QFont system = font();
      p.setFont(system);
      // The trailing spaces count in the measured width, so the white box reaches past the end of
      // the text.
      QString line = platform::qt::toQt("   " + view_->status() + std::string(35, ' '));
      QFontMetrics m(system);
      QRect box(0, 20, m.horizontalAdvance(line), m.height());
      p.fillRect(box, Qt::white);
      p.setPen(Qt::black);
      p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line);
    }
  }
  void resizeEvent(QResizeEvent*) override { window_->gridResized(width(), height()); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) window_->gridPressed(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A move event has no button of its own; buttons() tells which are held down.
    if (e->buttons() & Qt::LeftButton)
      window_->gridDragged(e->position().toPoint(), e->globalPosition().toPoint(), e->modifiers());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) window_->gridReleased(e->globalPosition().toPoint(), e->modifiers());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) window_->gridDoubleClicked();
  }
  void keyPressEvent(QKeyEvent* e) override { window_->gridKey(e->key()); }
  void wheelEvent(QWheelEvent* e) override {
    int dy = e->angleDelta().y();
    // Each wheel event scrolls one line whatever its angle: 120 and 15 both give LineUp.
    if (dy != 0) window_->gridScroll(dy > 0 ? Scroll::LineUp : Scroll::LineDown);
  }

 private:
  PreviewWindow* window_;
  IconGridView* view_;
};

}  // namespace

IconGridView::IconGridView(PreviewWindow* window) : QWidget(window), window_(window), font_(smallFontOf()) {
  QFontMetrics m(font_);
  // The cell size follows from the small font, so font_ must be set before this.
  grid_.cell = MeasureCell(m.averageCharWidth(), m.height(), m.leading());
  surface_ = new Surface(window, this);
  bar_ = new QScrollBar(Qt::Vertical, this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(surface_, 1);
  layout->addWidget(bar_);
  bar_->hide();
  // Qt emits this after the slider position has moved but before the value follows it. Resetting
  // the position at the end therefore makes the bar take the window's choice, not its own.
  connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
    if (settingBar_) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: window_->gridScroll(Scroll::LineUp); break;
      case QAbstractSlider::SliderSingleStepAdd: window_->gridScroll(Scroll::LineDown); break;
      case QAbstractSlider::SliderPageStepSub: window_->gridScroll(Scroll::PageUp); break;
      case QAbstractSlider::SliderPageStepAdd: window_->gridScroll(Scroll::PageDown); break;
      case QAbstractSlider::SliderToMinimum: window_->gridScroll(Scroll::Top); break;
      case QAbstractSlider::SliderToMaximum: window_->gridScroll(Scroll::Bottom); break;
      case QAbstractSlider::SliderMove: window_->gridScroll(Scroll::Thumb, bar_->sliderPosition()); break;
      default: break;
    }
    // The window sets the position itself.
    settingBar_ = true;
    bar_->setSliderPosition(grid_.top);
    settingBar_ = false;
  });
}

void IconGridView::updateScrollBar() {
  settingBar_ = true;
  if (Scrolls(grid_)) {
    // The bar counts icons, not rows: 8 columns and 3 rows give a line step of 8 and a page step
    // of 24. The range comes before the value, which Qt clamps to it.
    bar_->setRange(0, MaxTop(grid_));
    bar_->setSingleStep(grid_.columns);
    bar_->setPageStep(grid_.columns * grid_.rows);
    bar_->setValue(grid_.top);
    bar_->show();
  } else {
    // gridResized() and contentsRead() copy this zero back into the slot.
    grid_.top = 0;
    bar_->setRange(0, 0);
    bar_->hide();
  }
  settingBar_ = false;
}

void IconGridView::setStatus(const std::string& text) {
  status_ = text;
  // Repainted at once, because a long read may follow before the event loop runs again.
  surface_->repaint();
}

}  // namespace icon::preview

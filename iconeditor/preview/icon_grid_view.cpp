/*
 * Shows a Preview window's icons on a drawing surface with a scroll bar beside it, and turns
 * mouse, key, wheel and scroll bar input into calls on the GridViewEvents it was given. It decides
 * nothing about the icons: painting is a callback too, and scrolling only sends a request. The
 * owner answers with updateScrollBar, which records the first icon shown and sets the bar to
 * match.
 */
#include "iconeditor/preview/icon_grid_view.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "iconeditor/frame/qt_text.h"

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
  // events is held by reference, so it must outlive each use the surface makes of it.
  Surface(IconGridView* view, const GridViewEvents& events) : QWidget(view), view_(view), events_(events) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background first; paintEvent covers the whole area with its
    // picture, which avoids flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Format_RGB32 keeps each pixel in 32 bits, the layout BlitIcon writes through its uint32_t
    // pointers.
    QImage picture(size(), QImage::Format_RGB32);
    events_.paint(picture);
    QPainter p(this);
    p.drawImage(0, 0, picture);
    if (!view_->status().empty()) {
      QFont system = font();
      p.setFont(system);
      // The spaces are measured with the text, so the white box reaches past the words on both
      // sides.
      QString line = frame::ToQt("   " + view_->status() + std::string(35, ' '));
      QFontMetrics m(system);
      QRect box(0, 20, m.horizontalAdvance(line), m.height());
      p.fillRect(box, Qt::white);
      p.setPen(Qt::black);
      p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line);
    }
  }
  void resizeEvent(QResizeEvent*) override { events_.resized(width(), height()); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) events_.pressed(e->position().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // buttons() gives what is held down; button() names no button for a move.
    if (e->buttons() & Qt::LeftButton)
      events_.dragged(e->position().toPoint(), e->globalPosition().toPoint(), e->modifiers());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) events_.released(e->globalPosition().toPoint(), e->modifiers());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Qt sends this in place of the second press, so a double click reports pressed once but
    // released twice.
    if (e->button() == Qt::LeftButton) events_.doubleClicked();
  }
  void keyPressEvent(QKeyEvent* e) override { events_.key(e->key()); }
  void wheelEvent(QWheelEvent* e) override {
    int dy = e->angleDelta().y();
    // One wheel event scrolls one line however large its delta is; purely sideways movement has dy
    // 0 and is ignored.
    if (dy != 0) events_.scroll(dy > 0 ? Scroll::LineUp : Scroll::LineDown, 0);
  }

 private:
  IconGridView* view_;
  const GridViewEvents& events_;
};

}  // namespace

IconGridView::IconGridView(QWidget* parent, GridViewEvents events)
    : QWidget(parent), events_(std::move(events)), font_(smallFontOf()) {
  QFontMetrics m(font_);
  cell_ = MeasureCell(m.averageCharWidth(), m.height(), m.leading());
  // Passes the member events_, not the constructor's parameter, which was moved from and ends with
  // this call.
  surface_ = new Surface(this, events_);
  bar_ = new QScrollBar(Qt::Vertical, this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch of 1 gives the surface all the width the bar does not take, and the bar's share
  // too while it is hidden.
  layout->addWidget(surface_, 1);
  layout->addWidget(bar_);
  bar_->hide();
  // actionTriggered comes after the slider position has moved but before the value follows, so the
  // handler can still put the position back.
  connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
    if (settingBar_) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: events_.scroll(Scroll::LineUp, 0); break;
      case QAbstractSlider::SliderSingleStepAdd: events_.scroll(Scroll::LineDown, 0); break;
      case QAbstractSlider::SliderPageStepSub: events_.scroll(Scroll::PageUp, 0); break;
      case QAbstractSlider::SliderPageStepAdd: events_.scroll(Scroll::PageDown, 0); break;
      case QAbstractSlider::SliderToMinimum: events_.scroll(Scroll::Top, 0); break;
      case QAbstractSlider::SliderToMaximum: events_.scroll(Scroll::Bottom, 0); break;
      case QAbstractSlider::SliderMove: events_.scroll(Scroll::Thumb, bar_->sliderPosition()); break;
      default: break;
    }
    // The grid sets the position itself.
    settingBar_ = true;
    // shownTop_ is the new first icon if the scroll request led to updateScrollBar, else the old
    // one. With 4 columns a thumb dragged to 6 cannot stay there, as the first icon is a multiple
    // of 4.
    bar_->setSliderPosition(shownTop_);
    settingBar_ = false;
  });
}

void IconGridView::updateScrollBar(const Grid& grid) {
  // While this is set, the handler ignores actions raised by the changes made here, which would
  // otherwise come back as scroll requests.
  settingBar_ = true;
  shownTop_ = grid.top;
  if (Scrolls(grid)) {
    bar_->setRange(0, MaxTop(grid));
    // The bar counts icons, not rows: 4 columns and 3 rows give a line step of 4 and a page step
    // of 12.
    bar_->setSingleStep(grid.columns);
    bar_->setPageStep(grid.columns * grid.rows);
    bar_->setValue(grid.top);
    bar_->show();
  } else {
    bar_->setRange(0, 0);
    bar_->hide();
  }
  settingBar_ = false;
}

void IconGridView::setStatus(const std::string& text) {
  status_ = text;
  // repaint draws at once, where update would wait for the event loop, so progress shows even
  // during a long read.
  surface_->repaint();
}

}  // namespace icon::preview

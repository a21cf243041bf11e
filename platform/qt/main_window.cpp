#include "platform/qt/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QPainter>
#include <QPaintEvent>
#include <QWindow>

#include <cstdlib>
#include <optional>

#include "gdi/bitmap.h"
#include "platform/qt/key_map.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/text.h"
#include "platform/qt/window_style.h"
#include "platform/qt/work_area.h"

namespace platform::qt {
namespace {

xcb_connection_t* xConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

ClientArea::ClientArea(gdi::Bitmap* surface, InputDispatcher& input, QWidget* parent)
    : QWidget(parent), surface_(surface), input_(input) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the surface paints every pixel
  setMinimumSize(0, 0);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRegion rest = event->region();
  if (surface_ && !surface_->empty()) {
    const QImage image(reinterpret_cast<const uchar*>(surface_->data()), surface_->width(), surface_->height(),
                       surface_->width() * 4, QImage::Format_RGB32);
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image, r);
    rest -= QRect(0, 0, surface_->width(), surface_->height());
  }
  for (const QRect& r : rest) painter.fillRect(r, Qt::white);
  painter.end();
  if (WindowProcedure* procedure = std::exchange(paintNotice_, nullptr)) procedure->onPaint();
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  input_.post({Input::Kind::LButtonDown, p.x(), p.y()});
}

void ClientArea::keyPressEvent(QKeyEvent* event) { handleKey(event); }

void ClientArea::handleKey(QKeyEvent* event) {
  const KeyMeaning meaning = interpretKey(*event);
  if (meaning.systemKey) {
    event->ignore();  // Alt goes to the menu bar, as system keys do
    return;
  }
  event->accept();
  if (meaning.controlBreak) {
    input_.controlBreak();
    return;
  }
  if (meaning.virtualKey) input_.post({Input::Kind::KeyDown, static_cast<int>(*meaning.virtualKey)});
  if (meaning.character) input_.post({Input::Kind::Char, *meaning.character});
}

MainWindow::MainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* procedure,
                       InputDispatcher& input)
    : procedure_(procedure), input_(input) {
  const WindowFrame frame = frameForStyle(params.style);
  resizable_ = frame.resizable;
  setWindowFlags(frame.flags);
  setWindowTitle(toQt(params.title));
  client_ = new ClientArea(surface, input, this);
  setCentralWidget(client_);
  outerSize_ = QSize(std::max(1, params.width), std::max(0, params.height));
  // It opens inside the work area; a script may move it anywhere after.
  outerPosition_ = insideWorkArea(QRect(QPoint(params.x, params.y), outerSize_), screen());
  move(outerPosition_);
  resize(outerSize_.expandedTo(minimumSizeHint()).expandedTo(QSize(1, 1)));  // Qt never maps an empty window
  if (!resizable_) setFixedSize(size());
  winId();  // the native window exists from now on, so its exposes can be watched
  windowHandle()->installEventFilter(this);
}

void MainWindow::show(int showCommand) {
  switch (showCommand) {
    case SW_HIDE:
      hide();
      return;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      showMinimized();
      return;
    case SW_SHOWMAXIMIZED:
      // Windows maximizes any frame; a fixed size would stop the window manager.
      setMinimumSize(minimumSizeHint());
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      if (windowFlags() & Qt::WindowMaximizeButtonHint) {
        showMaximized();
      } else {
        // Window managers refuse to maximize a frame without a maximize box.
        QMainWindow::show();
        fillWorkArea();
      }
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      showNormal();
      if (filled_) {
        filled_ = false;
        move(outerPosition_);
      }
      applyClientSize();
      break;
    default:
      QMainWindow::show();
      break;
  }
  activateWindow();
  client_->setFocus();
}

void MainWindow::fillWorkArea() {
  const QRect area = screen()->availableGeometry();
  const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QRect client = area.marginsRemoved(margins);
  filled_ = true;
  move(area.topLeft());
  if (resizable_) resize(client.size());
  else setFixedSize(client.size());
}

void MainWindow::fitOuterFrame() {
  // Only a window on the screen has a frame to fit.
  if (isMaximized() || isMinimized() || !windowHandle() || !windowHandle()->isExposed()) return;
  if (xcb_connection_t* c = xConnection(); c && !frameExtents_) frameExtents_.emplace(c);
  const std::optional<QMargins> told = toldFrame();
  if (!told || *told == fittedMargins_) return;
  const QMargins margins = *told;
  fittedMargins_ = margins;
  if (filled_) return fillWorkArea();  // the frame is known only now
  const QSize client(outerSize_.width() - margins.left() - margins.right(),
                     outerSize_.height() - margins.top() - margins.bottom());
  // Before the frame was known Qt placed the client at the corner; once the
  // window manager tells the frame, the frame goes there instead.
  if (!placedInFrame_ && !margins.isNull()) {
    placedInFrame_ = true;
    if (placedByOthers(margins)) {
      // Their place and size stand: putting ours back would undo them.
      clientSize_ = clientOnServer().size();
      outerSize_ = clientSize_.grownBy(margins);
      return;
    }
    // The client's place, not the frame's: Qt's reckoning of a frame's
    // place from the client's may lag behind the frame just told.
    setGeometry(QRect(outerPosition_ + QPoint(margins.left(), margins.top()), size()));
  }
  clientSize_ = client.expandedTo(minimumSizeHint()).expandedTo(QSize(1, 1));
  applyClientSize();
}

std::optional<QMargins> MainWindow::toldFrame() const {
  if (!frameExtents_ || !frameExtents_->told()) return windowHandle()->frameMargins();
  const std::optional<x11::FrameExtents> sides = frameExtents_->of(static_cast<uint32_t>(winId()));
  if (!sides) return std::nullopt;
  return QMargins(static_cast<int>(sides->left), static_cast<int>(sides->top), static_cast<int>(sides->right),
                  static_cast<int>(sides->bottom));
}

bool MainWindow::placedByOthers(const QMargins& margins) const {
  // The window manager puts the client where we asked or the frame there
  // (the client then stands inside it), and may round a size of nothing
  // up to a pixel. The place is the X server's: Qt's own may still be one
  // from before the window was framed.
  const QRect client = clientOnServer();
  const auto near = [](int value, int from, int to) { return value >= from - 1 && value <= to + 1; };
  const bool ours = near(client.x(), outerPosition_.x(), outerPosition_.x() + margins.left()) &&
                    near(client.y(), outerPosition_.y(), outerPosition_.y() + margins.top()) &&
                    std::abs(client.width() - shownClient_.width()) <= 1 &&
                    std::abs(client.height() - shownClient_.height()) <= 1;
  return !ours;
}

QRect MainWindow::clientOnServer() const {
  const std::optional<x11::ScreenBox> box = x11::windowOnScreen(xConnection(), static_cast<uint32_t>(winId()));
  return box ? QRect(box->x, box->y, box->width, box->height) : geometry();
}

void MainWindow::applyClientSize() {
  if (!clientSize_.isValid()) return;
  if (resizable_) {
    resize(clientSize_);
  } else {
    setFixedSize(clientSize_);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    client_->notePaintAfterExpose(procedure_);
    client_->update();
    fitOuterFrame();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!shownClient_.isValid()) shownClient_ = size();
  QMainWindow::showEvent(event);
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  // The window manager may tell the frame after the window's last expose
  // and move: its property's change still reaches fitOuterFrame, queued so
  // that Qt has taken the new frame first.
  if (frameExtents_ && eventType == "xcb_generic_event_t" && frameExtents_->changedBy(message))
    QMetaObject::invokeMethod(this, [this] { fitOuterFrame(); }, Qt::QueuedConnection);
  return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitOuterFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A fixed frame sized from outside (WINLOCATE, ours or another program's)
  // keeps that size as its own, fixed there for the user's mouse.
  if (resizable_ || filled_ || isMaximized() || isMinimized() || !clientSize_.isValid() || size() == clientSize_ ||
      !windowHandle())
    return;
  clientSize_ = size();
  const QMargins margins = windowHandle()->frameMargins();
  outerSize_ = QSize(clientSize_.width() + margins.left() + margins.right(),
                     clientSize_.height() + margins.top() + margins.bottom());
  setFixedSize(clientSize_);
}

void MainWindow::setMenus(const MenuBar& bar) {
  // QMainWindow hands the old bar's corner widgets to the new bar, in place
  // of the new bar's own: take them off first, they go with the old bar.
  if (auto* old = qobject_cast<QMenuBar*>(menuWidget())) {
    old->setCornerWidget(nullptr, Qt::TopLeftCorner);
    old->setCornerWidget(nullptr, Qt::TopRightCorner);
  }
  setMenuBar(buildMenuBar(bar, [this](unsigned id) { input_.post({Input::Kind::Command, static_cast<int>(id)}); }, this));
}

bool MainWindow::addButton(unsigned id, const QString& text, const QRect& geometry) {
  removeButton(id);
  auto* button = new QPushButton(text, client_);
  button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the window
  button->setAutoDefault(false);
  // The "&" letter is underlined, but Alt with it is the menu bar's: the
  // main window has no dialog manager to give it to a button.
  button->setShortcut(QKeySequence());
  button->setGeometry(geometry);
  connect(button, &QPushButton::clicked, this,
          [this, id] { input_.post({Input::Kind::Command, static_cast<int>(id)}); });
  button->show();
  buttons_[id] = button;
  return true;
}

void MainWindow::removeButton(unsigned id) {
  auto it = buttons_.find(id);
  if (it == buttons_.end()) return;
  // Later, not now: the button may be the one whose click is being handled.
  if (it->second) {
    it->second->hide();
    it->second->deleteLater();
  }
  buttons_.erase(it);
}

QPushButton* MainWindow::button(unsigned id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second.data();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The window goes only through the procedure's turn: queued like input.
  event->ignore();
  input_.post({Input::Kind::Close});
}

void MainWindow::keyPressEvent(QKeyEvent* event) { client_->handleKey(event); }

}  // namespace platform::qt

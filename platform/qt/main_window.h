#pragma once
// The interpreter's main window: a frame from the style word, the menu bar,
// and a client area that shows the surface bitmap, takes the mouse and the
// keyboard, and holds the script's push buttons.
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>

#include <map>
#include <optional>

#include "platform/platform.h"
#include "platform/qt/input_dispatcher.h"
#include "platform/x11/frame_extents.h"

namespace gdi {
class Bitmap;
}

namespace platform::qt {

class ClientArea : public QWidget {
 public:
  ClientArea(gdi::Bitmap* surface, InputDispatcher& input, QWidget* parent);
  // The procedure's onPaint follows the next paint after an expose.
  void notePaintAfterExpose(WindowProcedure* procedure) { paintNotice_ = procedure; }
  void handleKey(QKeyEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab is a key like any other

 private:
  gdi::Bitmap* surface_;
  InputDispatcher& input_;
  WindowProcedure* paintNotice_ = nullptr;
};

class MainWindow : public QMainWindow {
 public:
  MainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* procedure, InputDispatcher& input);

  ClientArea* clientArea() const { return client_; }
  void show(int showCommand);
  void setMenus(const MenuBar& bar);
  bool addButton(unsigned id, const QString& text, const QRect& geometry);
  void removeButton(unsigned id);
  QPushButton* button(unsigned id) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // CreateWindow takes the outer frame; Qt sizes the client. Once the
  // window manager has told the frame's size, the client is fitted to it
  // and the frame put at the place asked for.
  void fitOuterFrame();
  // Moved or sized by another program (a script's WINLOCATE right after its
  // RUN) before the frame was known: not where our own request put it.
  bool placedByOthers(const QMargins& margins) const;
  // Where the X server has the client now, on the screen.
  QRect clientOnServer() const;
  // The frame's sides once the window manager has told them.
  std::optional<QMargins> toldFrame() const;
  void applyClientSize();
  void fillWorkArea();

  WindowProcedure* procedure_;
  InputDispatcher& input_;
  ClientArea* client_;
  std::map<unsigned, QPointer<QPushButton>> buttons_;
  QPoint outerPosition_;
  QSize outerSize_;
  QSize shownClient_;  // the client's size as it was first shown, our menu bar in it
  QMargins fittedMargins_{-1, -1, -1, -1};
  bool placedInFrame_ = false;
  std::optional<x11::FrameExtentsProperty> frameExtents_;  // the window manager's word, whose changes are watched
  QSize clientSize_;  // the window's size inside its frame, once fitted
  bool resizable_;
  bool filled_ = false;  // maximized by filling the work area ourselves
};

}  // namespace platform::qt

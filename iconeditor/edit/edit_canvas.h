#pragma once
// The Edit window's client area: shows the editor's picture, places the
// tool buttons, and turns Qt's mouse and key events into the editor's input.
#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "iconeditor/edit/edit_controller.h"
#include "iconeditor/edit/tool_button.h"

namespace icon::edit {

class EditCanvas : public QWidget, private EditHost {
 public:
  explicit EditCanvas(QWidget* parent = nullptr);
  ~EditCanvas() override;

  EditController& editor() { return editor_; }
  ToolButton* toolButton(int command) const;

  // The window's file commands answer these (the save question and making
  // the icon untitled); until set, every question allows and untitled does nothing.
  std::function<bool()> saveQuestion;
  std::function<void()> untitledMaker;

  // The window was activated by a click, which must not draw.
  void noteActivatedByClick() { editor_.activatedByClick(); }

  // Something the menus show may have changed (Undo, Save, Revert).
  std::function<void()> onStateChanged;
  // A tool button sends its command (300..310) to the window.
  std::function<void(int command)> onCommand;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // EditHost
  void invalidate(const gdi::Rect& area) override;
  gdi::Point cursorPosition() override;
  void setCursorPosition(gdi::Point point) override;
  void setCursorShape(EditCursor cursor) override;
  void confineCursor(const gdi::Rect* area) override;
  void setBusy(bool busy) override;
  void captureMouse(bool on) override;
  gdi::Bitmap grabScreen(gdi::Point topLeft) override;
  void setCaptureButtonDown(bool down) override;
  void toolChanged() override;
  bool askSaveChanges() override { return saveQuestion ? saveQuestion() : true; }
  void makeUntitled() override {
    if (untitledMaker) untitledMaker();
  }

  gdi::Point confined(gdi::Point point);
  void placeButtons();
  void showCursorAt(gdi::Point point);
  void stateChanged() {
    if (onStateChanged) onStateChanged();
  }

  EditController editor_;
  std::array<ToolButton*, kToolButtonCount> buttons_{};
  std::optional<gdi::Rect> confinement_;
  EditCursor cursorShape_ = EditCursor::Arrow;
  int busyDepth_ = 0;
  // Where the pointer was when the window was activated without a button down.
  std::optional<QPoint> activationClickAt_;
  QElapsedTimer sinceActivation_;
};

}  // namespace icon::edit

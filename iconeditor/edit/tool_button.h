#pragma once
// One owner-drawn tool button: its raised picture, or its pressed one while
// it is the current tool (the capture button: while it is held down).
#include <QAbstractButton>
#include <QImage>

namespace icon::edit {

class ToolButton : public QAbstractButton {
 public:
  ToolButton(int command, QWidget* parent);
  int command() const { return command_; }
  // Current tool (or capture running): shown pressed.
  void setShownDown(bool down);
  bool shownDown() const { return shownDown_; }
  QSize sizeHint() const override { return raised_.size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int command_;
  bool shownDown_ = false;
  QImage raised_, pressed_;
};

}  // namespace icon::edit

/*
 * Loads both pictures of a button once, by its command, and paints the pressed one while the mouse
 * holds the button or setShownDown has marked it.
 */
#include "iconeditor/edit/tool_button.h"

#include <QPainter>
#include <string>

#include "iconeditor/edit/edit_layout.h"
#include "iconeditor/edit/qt_bitmap.h"
#include "iconeditor/edit/resources/edit_pictures.h"
#include "iconeditor/model/commands.h"

namespace icon::edit {

ToolButton::ToolButton(int command, QWidget* parent) : QAbstractButton(parent), command_(command) {
  // Picture names count from 1: with CmdFirstTool at 300, command 303 gives 4, so "b4BMP" and
  // "bdwn4BMP".
  const int number = command - CmdFirstTool + 1;
  raised_ = ToQImage(LoadEditPicture("b" + std::to_string(number) + "BMP"));
  pressed_ = ToQImage(LoadEditPicture("bdwn" + std::to_string(number) + "BMP"));
  setFixedSize(raised_.size());
  // The grid keeps the keyboard: a click on a tool does not take the focus.
  setFocusPolicy(Qt::NoFocus);
}

void ToolButton::setShownDown(bool down) {
  if (shownDown_ == down) return;
  shownDown_ = down;
  update();
}

void ToolButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, shownDown_ || isDown() ? pressed_ : raised_);
}

}  // namespace icon::edit

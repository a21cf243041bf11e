#pragma once
// The editor's message boxes: a text, a caption ("" for none) and the MB_
// style codes of the original (buttons, icon, default button); the answer is
// an ID code. Texts are Windows-1252, as everywhere in the editor.
#include <QWidget>

#include <cstdint>
#include <string_view>

#include "iconeditor/model/ui.h"

namespace icon::frame {

// Owner null: a box of its own, as the start-up messages have.
int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, uint32_t style);

// The icon model's messages and questions as boxes owned by a window.
class WindowUi : public Ui {
 public:
  explicit WindowUi(QWidget* owner) : owner_(owner) {}
  void message(std::string_view text, std::string_view caption, BoxIcon icon) override;
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) override;
  void setOwner(QWidget* owner) { owner_ = owner; }

 private:
  QWidget* owner_;
};

// The MB_ icon code of a model icon.
uint32_t IconStyle(BoxIcon icon);

}  // namespace icon::frame

/*
 * Translates between the icon model's terms for messages and questions and the platform's MB_ and
 * ID codes. Both WindowUi methods build a style word and pass it to ShowMessageBox, which converts
 * the texts for Qt and runs the box.
 */
#include "iconeditor/frame/message_box.h"

#include "platform/platform.h"
#include "platform/qt/dialogs.h"
#include "iconeditor/frame/qt_text.h"
#include "platform/qt/text.h"

namespace icon::frame {

int ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption, uint32_t style) {
  return platform::qt::runMessageBox(owner, frame::ToQt(text), frame::ToQt(caption), style);
}

// None yields 0, which adds no bits when the caller ORs it into a style.
uint32_t IconStyle(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop: return platform::MB_ICONSTOP;
    case BoxIcon::Question: return platform::MB_ICONQUESTION;
    case BoxIcon::Warning: return platform::MB_ICONEXCLAMATION;
    case BoxIcon::Information: return platform::MB_ICONINFORMATION;
    case BoxIcon::None: break;
  }
  return 0;
}

void WindowUi::message(std::string_view text, std::string_view caption, BoxIcon icon) {
  ShowMessageBox(owner_, text, caption, platform::MB_OK | IconStyle(icon));
}

Answer WindowUi::ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) {
  uint32_t style = platform::MB_ICONQUESTION;
  int buttonCount = 2;
  switch (buttons) {
    case Buttons::OkCancel: style |= platform::MB_OKCANCEL; break;
    case Buttons::YesNo: style |= platform::MB_YESNO; break;
    case Buttons::YesNoCancel: style |= platform::MB_YESNOCANCEL, buttonCount = 3; break;
  }
  // The preferred answer's position among the buttons makes it the default.
  int position = 0;
  // Cancel is the last button: position 1 with OkCancel, 2 with YesNoCancel. Ok and Yes keep
  // position 0, the first button.
  if (preferred == Answer::Cancel) position = buttonCount - 1;
  if (preferred == Answer::No) position = 1;
  // The default-button codes are multiples of MB_DEFBUTTON2, so position 2 gives MB_DEFBUTTON3 and
  // position 0 adds nothing.
  style |= static_cast<uint32_t>(position) * platform::MB_DEFBUTTON2;
  switch (ShowMessageBox(owner_, text, caption, style)) {
    case platform::IDOK: return Answer::Ok;
    case platform::IDYES: return Answer::Yes;
    case platform::IDNO: return Answer::No;
    // Any other code counts as Cancel, even when the box had only Yes and No.
    default: return Answer::Cancel;
  }
}

}  // namespace icon::frame

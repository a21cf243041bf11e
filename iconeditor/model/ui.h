#pragma once
// What the icon model asks of whoever shows it: message boxes, questions and
// the status line of a Preview window. The model itself shows nothing; the
// GUI implements this with real boxes, the command line with standard error,
// tests with scripted answers.
#include <string_view>

namespace icon {

// The icon of a message box (MB_ICON... of the original program).
enum class BoxIcon { None, Stop, Question, Warning, Information };

// The buttons of a question and its answers (IDOK, IDCANCEL, IDYES, IDNO).
enum class Buttons { OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

class Ui {
 public:
  virtual ~Ui() = default;

  // A message box with one OK button. An empty caption is a box without one.
  virtual void message(std::string_view text, std::string_view caption, BoxIcon icon) = 0;

  // A question box; `preferred` is the default button.
  virtual Answer ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) = 0;

  // Progress text of a Preview window while it reads ("Reading... ").
  virtual void showStatus(std::string_view /*text*/) {}
};

}  // namespace icon

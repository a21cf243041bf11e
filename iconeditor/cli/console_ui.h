#pragma once
// The model's messages on a terminal: one line each on standard error.
// Nobody is there to answer a question, so every question is declined.
#include <ostream>

#include "iconeditor/model/ui.h"

namespace icon::cli {

class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(std::ostream& err) : err_(err) {}
  void message(std::string_view text, std::string_view caption, BoxIcon icon) override;
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) override;
  int messages() const { return messages_; }

 private:
  std::ostream& err_;
  int messages_ = 0;
};

}  // namespace icon::cli

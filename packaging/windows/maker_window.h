#pragma once
// TVX_make's main window: the Help menu, the step dialog now open
// and the guard around the step dialogs' boxes.
// Closing the window ends the program; when a guarded box is open at that
// moment, the end waits until the box is gone and nothing else is done.
#include <QMainWindow>
#include <QPointer>

#include <string>

#include "packaging/maker/maker_checks.h"
#include "packaging/windows/step_dialog.h"
#include "packaging/windows/step_host.h"

namespace packaging::maker {

class MakerWindow : public QMainWindow, public StepHost {
 public:
  explicit MakerWindow(ScriptCheck check = {}, std::string besideInterpreter = {});
  // Opens a step dialog (11 at the start, and for WM_USER).
  void openStep(int number);
  StepDialog* currentStep() const { return step_; }
  bool ending() const { return ending_; }

  int guardedBox(QWidget* owner, const std::string& text, const std::string& caption, uint32_t style) override;
  MakerState& state() override { return state_; }
  const ScriptCheck& scriptCheck() const override { return check_; }
  const std::string& besideInterpreter() const override { return besideInterpreter_; }
  void advance(int fromStep) override;
  void startOver() override;
  void endProgram() override;

  enum : unsigned { kContentsId = 55555, kAboutId = 55556 };

 protected:
  void closeEvent(QCloseEvent* event) override;  // WM_DESTROY

 private:
  void buildMenu();
  void showContents();
  void showAbout();
  void closeStep();
  void focusStep();

  QPointer<StepDialog> step_;  // the modeless step dialog
  bool inBox_ = false;  // a step dialog's box is open
  bool ending_ = false;
  MakerState state_;
  ScriptCheck check_;
  std::string besideInterpreter_;
};

}  // namespace packaging::maker

#pragma once
// One step dialog of TVX_make (11, 22 or 33): a name field, the current
// directory, the file and directory lists, OK, Help and Cancel. Modeless,
// inside the main window; the procedures DlgProc1 to DlgProc3 in one class,
// their differences in the step's layout.
#include <QDialog>

#include <string>

#include "packaging/maker/maker_checks.h"
#include "packaging/maker/step_layouts.h"
#include "platform/qt/dialog_template.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace packaging::maker {

class StepHost;

class StepDialog : public QDialog, public Boxes {
 public:
  StepDialog(const StepLayout& layout, StepHost& host, QWidget* parent);
  int number() const { return layout_.number; }
  QWidget* control(int id) const { return controls_.find(id); }
  const std::string& pattern() const { return pattern_; }

  int messageBox(const std::string& text, const std::string& caption, uint32_t style) override;

 protected:
  void reject() override;  // Escape, as IDCANCEL
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildControls();
  void initDialog();
  void proposeInterpreter();
  void proposeOutputName();
  void onOk();
  void onFileSelected();
  void onDirectorySelected();
  void onDirectoryDoubleClicked();
  void onCancel();
  void onHelp();
  // DlgDirList into the directory list and the static; false for a bad spec.
  bool listDirectories(const std::string& spec, std::string& patternLeft);
  void listFiles(const std::string& pattern);
  void setName(const std::string& text, bool selectAll);
  void selectNameField();
  void askForAnother();
  bool namesExecutable(const std::string& name) const;
  bool scriptMayBeMade();

  const StepLayout& layout_;
  StepHost& host_;
  platform::qt::TemplateControls controls_;
  QLineEdit* name_ = nullptr;
  QLabel* currentDir_ = nullptr;
  QListWidget* files_ = nullptr;
  QListWidget* directories_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::string typed_;  // the name typed, Windows-1252
  std::string pattern_;  // this dialog's file pattern
};

}  // namespace packaging::maker

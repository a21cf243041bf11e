#pragma once
// What the Open and Save As dialogs share: the name, the path, the file and
// directory lists of the folder they are in and the "File Type" buttons.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "iconeditor/dialogs/file_dialog_block.h"
#include "iconeditor/dialogs/dialog_templates.h"
#include "platform/qt/dialog_template.h"

namespace icon {

// A folder in a label of the dialog: its end kept when it is too long, the
// whole path as the label's tip.
void ShowPath(QLabel* label, const std::string& path);

class FileListDialog : public platform::qt::TemplateDialog {
 public:
  FileListDialog(const platform::DialogTemplate& layout, FileDialogBlock& block, QWidget* owner);

 protected:
  QLineEdit* edit() const { return control<QLineEdit>(ControlFileName); }
  QListWidget* files() const { return control<QListWidget>(ControlFiles); }
  QListWidget* directories() const { return control<QListWidget>(ControlDirectories); }
  QPushButton* okButton() const { return control<QPushButton>(ControlOk); }
  QRadioButton* typeButton(SourceKind type) const;

  // Goes into the folder: path shown, its directory list; false (nothing
  // changed) when it cannot be read.
  bool enterDirectory(const std::string& directory);
  // The block's folder, else (none given, or gone) the current one.
  void enterStartDirectory();
  // A name typed for a folder goes into it, listing the type's files; false
  // when it names none.
  bool enterTypedFolder(const std::string& directory, const std::string& file);
  // The files of the folder that match the pattern.
  void listFiles(const std::string& pattern);

  std::string editText() const;
  void setEditText(const std::string& text);
  // OK only with a file part to take.
  void updateOk();
  // A type the dialog does not offer checks ICO.
  void checkType(SourceKind type);
  std::string typePattern() const;

  // A message box owned by the dialog.
  void say(std::string_view text, std::string_view caption, uint32_t style);

  // What the controls do, one hook each.
  virtual void onFileSelected(const std::string& name) { setEditText(name); }
  virtual void onFileActivated() { onOk(); }
  virtual void onDirectorySelected(const std::string& entry) = 0;
  virtual void onDirectoryActivated(const std::string& entry) = 0;
  virtual void onTypeChosen(SourceKind type) = 0;
  virtual void onOk() = 0;

  FileDialogBlock& block_;
  std::string path_;  // the folder the lists show
  SourceKind type_ = SourceKind::Ico;
};

}  // namespace icon

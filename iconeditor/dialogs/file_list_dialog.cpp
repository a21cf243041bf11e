/*
 * Runs the name field, the two lists and the type buttons for the dialogs derived from it. The
 * constructor ties the controls' signals to hooks, and the derived class decides in them what a
 * choice does. enterDirectory sets path_ and listFiles reads it, so a move to another folder calls
 * enterDirectory first and listFiles after it. Both refill their list with its signals blocked, so
 * the hooks do not answer the refill.
 */
#include "iconeditor/dialogs/file_list_dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QSignalBlocker>

#include <filesystem>


#include "iconeditor/dialogs/dialog_paths.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/qt_text.h"
#include "iconeditor/model/host_path.h"

namespace icon {

using frame::FromQt;
using frame::ToQt;

// The text is cut to the label's width at the moment of the call, so a later change of width needs
// another call.
void ShowPath(QLabel* label, const std::string& path) {
  QString full = ToQt(path);
  label->setText(label->fontMetrics().elidedText(full, Qt::ElideLeft, label->width()));
  label->setToolTip(full);
}

FileListDialog::FileListDialog(const platform::DialogTemplate& layout, FileDialogBlock& block, QWidget* owner)
    : TemplateDialog(layout, ToQt(block.caption), owner,
                     qobject_cast<QMainWindow*>(owner) ? qobject_cast<QMainWindow*>(owner)->centralWidget() : owner),
      block_(block) {
  connect(edit(), &QLineEdit::textChanged, this, [this] { updateOk(); });
  connect(files(), &QListWidget::currentTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty()) onFileSelected(FromQt(t));
  });
  connect(files(), &QListWidget::itemDoubleClicked, this, [this] { onFileActivated(); });
  connect(directories(), &QListWidget::currentTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty()) onDirectorySelected(FromQt(t));
  });
  connect(directories(), &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { onDirectoryActivated(FromQt(item->text())); });
  // A layout may lack a button for some type, hence the null test. The signal is clicked and not
  // toggled, so setChecked in checkType does not come back through onTypeChosen.
  for (SourceKind type : kDialogKinds)
    if (QRadioButton* b = typeButton(type))
      connect(b, &QRadioButton::clicked, this, [this, type] { onTypeChosen(type); });
  connect(okButton(), &QPushButton::clicked, this, [this] { onOk(); });
  connect(control<QPushButton>(ControlCancel), &QPushButton::clicked, this, &QDialog::reject);
}

QRadioButton* FileListDialog::typeButton(SourceKind type) const { return control<QRadioButton>(TypeControl(type)); }

bool FileListDialog::enterDirectory(const std::string& directory) {
  std::optional<std::vector<std::string>> entries = ListDirectories(directory);
  if (!entries) return false;
  path_ = ResolveDirectory(directory, "");
  ShowPath(control<QLabel>(ControlPath), path_);
  // clear and addItem can change the current row, and onDirectorySelected would then act on a
  // choice nobody made.
  QSignalBlocker quiet(directories());
  directories()->clear();
  for (const std::string& e : *entries) directories()->addItem(ToQt(e));
  return true;
}

void FileListDialog::enterStartDirectory() {
  if (!block_.path.empty() && enterDirectory(block_.path)) return;
  // Given ec, current_path reports a failure there instead of throwing. The root is the last
  // resort, and its own failure is not reported.
  std::error_code ec;
  std::string current = ModelName(std::filesystem::current_path(ec).string());
  if (ec || !enterDirectory(current)) enterDirectory("/");
}

bool FileListDialog::enterTypedFolder(const std::string& directory, const std::string& file) {
  // The folder is built by plain joining, so directory must already end in "/": "/a/" and "b" give
  // "/a/b/".
  if (file.empty() || HasWildcard(file) || !DirectoryExists(directory + file + "/")) return false;
  if (!enterDirectory(directory + file + "/")) return false;
  listFiles(typePattern());
  setEditText(typePattern());
  return true;
}

void FileListDialog::listFiles(const std::string& pattern) {
  QSignalBlocker quiet(files());
  files()->clear();
  for (const std::string& name : ListFiles(path_, pattern)) files()->addItem(ToQt(name));
}

std::string FileListDialog::editText() const { return FromQt(edit()->text()); }

void FileListDialog::setEditText(const std::string& text) {
  edit()->setText(ToQt(text));
  edit()->selectAll();
}

void FileListDialog::updateOk() { okButton()->setEnabled(!SplitEditText(editText()).file.empty()); }

void FileListDialog::checkType(SourceKind type) {
  type_ = DialogKindOfCode(KindCode(type)).value_or(SourceKind::Ico);
  if (QRadioButton* b = typeButton(type_)) b->setChecked(true);
}

std::string FileListDialog::typePattern() const { return std::string(KindPattern(type_)); }

void FileListDialog::say(std::string_view text, std::string_view caption, uint32_t style) {
  frame::ShowMessageBox(this, text, caption, style);
}

}  // namespace icon

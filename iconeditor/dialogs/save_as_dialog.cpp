/*
 * Lets the user pick a folder, a name and a type, and hands them back through the caller's block.
 * The constructor settles the type first, then the folder and the file list, because the proposed
 * name uses the type and is looked up in the list. A click on a type button rewrites the name
 * through adjustExtension. onOk resolves the typed text against path_, may enter a folder or
 * switch the type, and fills in the block after the last check.
 */
#include "iconeditor/dialogs/save_as_dialog.h"

#include "iconeditor/dialogs/create_dir_dialog.h"
#include "iconeditor/dialogs/dialog_paths.h"
#include "iconeditor/dialogs/file_list_dialog.h"
#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/host_path.h"
#include "platform/platform.h"
#include "iconeditor/frame/qt_text.h"

namespace icon {
namespace {

constexpr SourceKind kSaveTypes[] = {SourceKind::Ico, SourceKind::Library, SourceKind::Rvz, SourceKind::Zip};

bool savable(SourceKind type) {
  for (SourceKind t : kSaveTypes)
    if (t == type) return true;
  return false;
}

class SaveAsDialog : public FileListDialog {
 public:
  SaveAsDialog(FileDialogBlock& block, QWidget* owner) : FileListDialog(kSaveAsTemplate, block, owner) {
    SourceKind type = block.type;
    if (!savable(type) || block.icoOnly) {
      // A name of a type that cannot be saved is dropped, so the field starts from the ICO
      // pattern. A savable name under icoOnly is kept and gets the ICO extension from
      // adjustExtension.
      if (!savable(type)) block.name.clear();
      type = SourceKind::Ico;
    }
    if (block.icoOnly)
      for (SourceKind t : {SourceKind::Library, SourceKind::Rvz, SourceKind::Zip}) typeButton(t)->setEnabled(false);
    checkType(type);
    // Cut at the first dot, so "a.b.ico" leaves "a"; it stands in later when the field holds a
    // wildcard.
    baseName_ = block.name.substr(0, block.name.find('.'));
    setEditText(block.name.empty() ? typePattern() : block.name);
    enterStartDirectory();
    listFiles(typePattern());
    updateFileList();
    adjustExtension();
    connect(control<QPushButton>(ControlCreateDir), &QPushButton::clicked, this, [this] { createDirectory(); });
  }

 protected:
  void onFileActivated() override {
    if (!multipleIco()) onOk();
  }

  void onDirectorySelected(const std::string& entry) override {
    // Selecting puts the folder in front of the name but leaves path_ alone; onOk resolves the
    // folder against it.
    std::string file = SplitEditText(editText()).file;
    edit()->setText(frame::ToQt(DirectoryOfEntry(entry) + file));
    if (file.find('*') != std::string::npos) edit()->selectAll();
  }

  void onDirectoryActivated(const std::string& entry) override {
    std::string file = SplitEditText(editText()).file;
    if (!enterDirectory(ResolveDirectory(path_, DirectoryOfEntry(entry)))) return;
    listFiles(typePattern());
    // The folder part is dropped because path_ now includes it; if it were kept, onOk would apply
    // it a second time.
    edit()->setText(frame::ToQt(file));
    edit()->setFocus();
  }

  void onTypeChosen(SourceKind type) override {
    type_ = type;
    listFiles(typePattern());
    updateFileList();
    adjustExtension();
  }

  void onOk() override {
    EditParts parts = SplitEditText(editText());
    std::string directory = ResolveDirectory(path_, parts.directory);
    if (enterTypedFolder(directory, parts.file)) return;
    // Comes before the default extension and the wildcard checks because it can change type_,
    // which they read.
    followTypedExtension(parts.file);
    std::string name = WithDefaultExtension(parts.file, KindExtension(type_));
    if (type_ != SourceKind::Ico && HasWildcard(name)) {
      say(frame::LoadText(frame::TextWildcards, 0), "", platform::MB_OK | platform::MB_ICONINFORMATION);
      return;
    }
    if (multipleIco() && !name.starts_with('*')) {
      say(frame::LoadText(frame::TextMultipleIcoName, 0), "", platform::MB_OK | platform::MB_ICONINFORMATION);
      return;
    }
    // A new name is stored in lower case; an existing file keeps its own.
    if (!HasWildcard(name)) name = ExistingName(directory, name).value_or(LowerAscii(name));
    else name = LowerAscii(name);
    block_.path = directory;
    block_.name = name;
    block_.extension = ExtensionOf(name);
    block_.type = type_;
    done(1);
  }

 private:
  bool multipleIco() const { return block_.multipleIco && type_ == SourceKind::Ico; }

  void updateFileList() { files()->setEnabled(!multipleIco()); }

  // A name typed with the extension of another type on offer is saved as
  // that type: "pack.zip" written as an RVZ would open as no ZIP.
  void followTypedExtension(const std::string& file) {
    const std::string extension = LowerAscii(ExtensionOf(file));
    for (SourceKind t : kSaveTypes) {
      // A disabled button is skipped, so under icoOnly a typed "x.zip" does not switch the type to
      // ZIP.
      QRadioButton* button = typeButton(t);
      if (t != type_ && button && button->isEnabled() && extension == LowerAscii(KindExtension(t))) {
        checkType(t);
        updateFileList();
        return;
      }
    }
  }

  // The name part kept, the extension of the type put on it.
  void adjustExtension() {
    // Without icoOnly and with the block's name "pack.ico", ICO proposes "*" plus its extension;
    // switching to ZIP finds the wildcard stem, takes "pack" from baseName_ and puts the ZIP
    // extension on it. An empty stem gives an empty proposal, which turns OK off.
    std::string file = SplitEditText(editText()).file;
    std::string stem = file.substr(0, file.rfind('.'));
    if (HasWildcard(stem)) stem = baseName_;
    if (type_ == SourceKind::Ico && !block_.icoOnly) stem = "*";
    std::string proposal = stem.empty() ? stem : stem + "." + std::string(KindExtension(type_));
    setEditText(proposal);
    QList<QListWidgetItem*> same = files()->findItems(frame::ToQt(proposal), Qt::MatchFixedString);
    if (!same.isEmpty()) {
      // Unblocked, the selection would reach onFileSelected and replace the proposal in the field.
      QSignalBlocker quiet(files());
      files()->setCurrentItem(same.front());
    }
    okButton()->setEnabled(!proposal.empty());
    edit()->setFocus();
  }

  void createDirectory() {
    block_.path = path_;
    if (RunCreateDirDialog(this, block_) != 1) return;
    if (enterDirectory(block_.path)) listFiles(typePattern());
    edit()->setFocus();
  }

  std::string baseName_;
};

}  // namespace

int RunSaveAsDialog(QWidget* owner, FileDialogBlock& block) {
  SaveAsDialog dialog(block, owner);
  return dialog.exec() == 1 ? 1 : 2;
}

}  // namespace icon

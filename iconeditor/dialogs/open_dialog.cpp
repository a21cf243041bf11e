/*
 * Runs the modal Open dialog on top of FileListDialog and hands the choice back through the
 * caller's FileDialogBlock. The constructor fills the controls from the block, and the hooks then
 * keep the edit line and the file list in step with the chosen folder and type. Activating a file
 * or a folder leads to onOk, which either moves to another folder or fills in the block and closes
 * with 1.
 */
#include "iconeditor/dialogs/open_dialog.h"

#include <QApplication>

#include "iconeditor/dialogs/dialog_paths.h"
#include "iconeditor/dialogs/file_list_dialog.h"
#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/messages.h"
#include "platform/platform.h"

namespace icon {
namespace {

bool isPattern(const std::string& file) { return HasWildcard(file); }

class OpenDialog : public FileListDialog {
 public:
  OpenDialog(FileDialogBlock& block, QWidget* owner) : FileListDialog(kOpenTemplate, block, owner) {
    checkType(block.icoOnly ? SourceKind::Ico : block.type);
    if (block.icoOnly)
      for (SourceKind type : kDialogKinds)
        if (type != SourceKind::Ico) typeButton(type)->setEnabled(false);
    // The type is checked first because an empty block name falls back to that type's pattern.
    std::string name = block.name.empty() ? typePattern() : block.name;
    setEditText(name);
    enterStartDirectory();
    listFiles(name);
    updateOk();
    edit()->setFocus();
  }

 protected:
  void onDirectorySelected(const std::string& entry) override {
    std::string file = SplitEditText(editText()).file;
    // A pattern such as "*.ic*" survives the change of folder; a plain name, or one with '?',
    // gives way to the type's pattern.
    bool keep = file.find('*') != std::string::npos && file.find('?') == std::string::npos;
    setEditText(DirectoryOfEntry(entry) + (keep ? file : typePattern()));
  }

  void onDirectoryActivated(const std::string& entry) override {
    onDirectorySelected(entry);
    // For ICO a pattern is a valid answer, so onOk needs this flag to enter the folder rather than
    // take the pattern as the choice.
    fromDirectoryList_ = true;
    onOk();
  }

  void onTypeChosen(SourceKind type) override {
    type_ = type;
    listFiles(typePattern());
    setEditText(typePattern());
    updateOk();
  }

  void onOk() override {
    // Cleared before any return, so a folder that cannot be entered does not affect the next OK.
    bool fromList = std::exchange(fromDirectoryList_, false);
    EditParts parts = SplitEditText(editText());
    std::string directory = ResolveDirectory(path_, parts.directory);
    // A pattern for another type, or a folder chosen in the list: look there.
    if ((isPattern(parts.file) && type_ != SourceKind::Ico) || (fromList && type_ == SourceKind::Ico)) {
      if (!enterDirectory(directory)) {
        QApplication::beep();
        return;
      }
      listFiles(parts.file);
      setEditText(parts.file);
      return;
    }
    if (enterTypedFolder(directory, parts.file)) return;
    std::string name = WithDefaultExtension(parts.file, KindExtension(type_));
    if (!isPattern(name)) {
      // The file as it is on disk; a name that differs only in case finds it.
      std::optional<std::string> found = DirectoryExists(directory) ? ExistingName(directory, name) : std::nullopt;
      if (!found) {
        // 2 when the folder is there but the file is not, 3 when the folder itself is missing.
        int error = DirectoryExists(directory) ? 2 : 3;
        say(text::FillIn(frame::LoadText(frame::TextErrorOpening, 0), {std::to_string(error), directory + name}), "",
            platform::MB_OK | platform::MB_ICONSTOP);
        return;
      }
      name = *found;
    }
    block_.path = directory;
    block_.name = name;
    block_.type = type_;
    done(1);
  }

 private:
  bool fromDirectoryList_ = false;
};

}  // namespace

int RunOpenDialog(QWidget* owner, FileDialogBlock& block) {
  OpenDialog dialog(block, owner);
  return dialog.exec() == 1 ? 1 : 0;
}

}  // namespace icon

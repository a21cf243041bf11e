#pragma once
// The Edit window's file commands: New, Open, Save, Save As, Install, the
// save question and the icon taken from a Preview window, with where the
// icon came from so that Save writes it back there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/edit/edit_controller.h"
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"

namespace icon::edit {

struct ChosenFile {
  std::string directory;  // ending in a separator
  std::string name;
};

// The Preview window and icon an edited icon came from.
struct PreviewLink {
  int slot = 0;
  int index = 0;
  friend bool operator==(const PreviewLink&, const PreviewLink&) = default;
};

// What the file commands ask of the window and the rest of the editor.
class EditFileHost {
 public:
  virtual ~EditFileHost() = default;
  // The Open and Save As dialogs, limited to ICO files; none on Cancel.
  virtual std::optional<ChosenFile> chooseIconToOpen(std::string_view directory) = 0;
  virtual std::optional<ChosenFile> chooseIconToSave(std::string_view directory, std::string_view name) = 0;
  virtual void setTitle(std::string_view directory, std::string_view name) = 0;
  // A Preview window shows a file the editor wrote into: read it again.
  virtual void refreshPreview(int slot) = 0;
  // Installs the saved icon: its ICO file with index -1, or its container
  // and its index there.
  virtual void install(const std::string& path, int recordIndex) = 0;
  virtual void showWindowNormal() {}
  virtual void setBusy(bool /*busy*/) {}
};

class EditFiles {
 public:
  EditFiles(EditController& editor, IconWorkspace& workspace, EditFileHost& host);

  // The current file; an empty directory is an untitled icon.
  const std::string& directory() const { return directory_; }
  const std::string& fileName() const { return fileName_; }
  SourceKind sourceKind() const { return sourceKind_; }
  const std::string& libraryFile() const { return libraryFile_; }
  uint32_t recordPosition() const { return recordPosition_; }
  int recordIndex() const { return recordIndex_; }
  // The Preview icon the edited icon came from; Save writes it back there.
  const std::optional<PreviewLink>& previewLink() const { return previewLink_; }
  void dropPreviewLink() { previewLink_.reset(); }

  void newIcon();                      // 100
  void open();                         // 101
  bool save();                         // 102
  bool saveAs();                       // 103
  void install();                      // 109
  // Reads an ICO file as the working icon (the command line and Open).
  bool openFile(const std::string& directory, const std::string& name);
  // Reads an ICO file already open.
  bool openFile(const std::string& directory, const std::string& name, IconFile& file);
  bool askSaveChanges();
  void makeUntitled();
  bool saveToOrigin();
  void loadFromPreview(SlotTable& slots, int slot);  // 9000

  // Menu states: Install needs a file, Save and Revert a change.
  bool installAllowed() const { return !directory_.empty() && !fileName_.empty(); }
  bool saveAllowed() const { return editor_.document().dirty(); }

 private:
  bool writesIntoContainer() const;
  bool writesBack() const;
  void showTitle();

  EditController& editor_;
  IconWorkspace& workspace_;
  EditFileHost& host_;
  std::string directory_, fileName_;
  SourceKind sourceKind_ = SourceKind::Ico;
  std::string libraryFile_;
  uint32_t recordPosition_ = 0;
  int recordIndex_ = 0;
  std::optional<PreviewLink> previewLink_;
};

}  // namespace icon::edit

#pragma once
// The Edit window: one icon at a time, drawn large on a grid, with its
// true-size preview box, palette and tools; it opens and saves ICO files and
// takes icons from Preview windows, remembering where they came from.
#include <optional>
#include <string>

#include "iconeditor/edit/edit_canvas.h"
#include "iconeditor/edit/edit_files.h"
#include "iconeditor/edit/preview_side.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/top_window.h"
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/icon_workspace.h"

namespace icon {

class EditWindow : public frame::TopWindow, private edit::EditFileHost {
 public:
  // At its kept place; `defaults` where the settings have none. `windows`
  // is the set it belongs to, `previews` the Preview windows' side of it.
  EditWindow(const frame::WindowPlace& defaults, frame::WindowSetHost& windows, edit::PreviewSide& previews);
  ~EditWindow() override;

  // The editor's current file; an empty directory is an untitled icon.
  const std::string& directory() const { return files_.directory(); }
  const std::string& fileName() const { return files_.fileName(); }

  // Reads the open ICO file named on the command line as the working icon
  // and makes it the current file (untitled when it holds several images).
  bool openStartupIcon(const std::string& directory, const std::string& name, IconFile& file);

  // The selected icon of a Preview window's slot becomes the working icon
  // (command 9000).
  void loadFromPreview(int slot);

  const IconImage& workingImage() const { return canvas_->editor().document().work(); }
  IconWorkspace& workspace() { return workspace_; }

  // The Preview icon the edited icon came from (slot and index), which Save
  // writes back into; a Preview window drops it when it changes that icon.
  const std::optional<edit::PreviewLink>& previewLink() const { return files_.previewLink(); }
  void dropPreviewLink() { files_.dropPreviewLink(); }

  edit::EditCanvas& canvas() { return *canvas_; }
  edit::EditFiles& files() { return files_; }

  bool prepareClose() override { return files_.askSaveChanges(); }

 protected:
  void onCommand(int id, long param) override;
  void onInitMenu() override;
  void onBackgroundChanged() override;

 private:
  // EditFileHost
  std::optional<edit::ChosenFile> chooseIconToOpen(std::string_view directory) override;
  std::optional<edit::ChosenFile> chooseIconToSave(std::string_view directory, std::string_view name) override;
  void setTitle(std::string_view directory, std::string_view name) override;
  void refreshPreview(int slot) override;
  void install(const std::string& path, int recordIndex) override;
  void showWindowNormal() override { frame::TopWindow::showNormal(); }
  void setBusy(bool busy) override;

  void showUndoState();

  edit::PreviewSide& previews_;
  frame::WindowUi ui_;
  IconWorkspace workspace_;
  edit::EditCanvas* canvas_;
  edit::EditFiles files_;
};

}  // namespace icon

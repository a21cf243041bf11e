#pragma once
// The Edit window: one icon at a time, drawn large on a grid, with its
// true-size preview box.
#include <string>

#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/top_window.h"
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/icon_workspace.h"

namespace icon {

class EditWindow : public frame::TopWindow {
 public:
  // At its kept place; `defaults` where the settings have none.
  explicit EditWindow(const frame::WindowPlace& defaults);

  // The editor's current file; an empty directory is an untitled icon.
  const std::string& directory() const { return directory_; }
  const std::string& fileName() const { return fileName_; }

  // Reads the open ICO file named on the command line as the working icon
  // and makes it the current file (untitled when it holds several images).
  bool openStartupIcon(const std::string& directory, const std::string& name, IconFile& file);

  const IconImage& workingImage() const { return working_; }
  IconWorkspace& workspace() { return workspace_; }

 private:
  frame::WindowUi ui_;
  IconWorkspace workspace_;
  std::string directory_, fileName_;
  IconImage working_;
};

}  // namespace icon

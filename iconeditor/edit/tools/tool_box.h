#pragma once
// The ten selectable tools, by the command of their button (300..309).
#include <array>
#include <memory>

#include "iconeditor/edit/tools/tool.h"
#include "iconeditor/model/commands.h"

namespace icon::edit {

inline constexpr int kToolCount = 10;

class ToolBox {
 public:
  ToolBox();
  static bool isTool(int command) { return command >= CmdFirstTool && command < CmdFirstTool + kToolCount; }
  // The tool of a command; the 1-pixel pen for anything that is no tool.
  Tool& tool(int command);
  const Tool& tool(int command) const;

 private:
  std::array<std::unique_ptr<Tool>, kToolCount> tools_;
};

}  // namespace icon::edit

/*
 * Creates one object per drawing tool and finds it by its command's distance from CmdFirstTool.
 * The array order is therefore part of the lookup: moving an entry would connect a button to
 * another tool.
 */
#include "iconeditor/edit/tools/tool_box.h"

#include "iconeditor/edit/tools/fills/flood_fill_tool.h"
#include "iconeditor/edit/tools/fills/replace_tool.h"
#include "iconeditor/edit/tools/pens/pen_tool.h"
#include "iconeditor/edit/tools/shapes/ellipse_tool.h"
#include "iconeditor/edit/tools/shapes/line_tool.h"
#include "iconeditor/edit/tools/shapes/rectangle_tool.h"

namespace icon::edit {

// In the order of their commands and buttons.
ToolBox::ToolBox()
    : tools_{std::make_unique<PenTool>(0),           std::make_unique<PenTool>(1),
             std::make_unique<PenTool>(2),           std::make_unique<LineTool>(),
             std::make_unique<RectangleTool>(false), std::make_unique<RectangleTool>(true),
             std::make_unique<EllipseTool>(false),   std::make_unique<EllipseTool>(true),
             std::make_unique<FloodFillTool>(),      std::make_unique<ReplaceTool>()} {}

// The isTool test keeps the index within the array: 309 gives index 9, the replace tool, while 310
// falls back to index 0.
Tool& ToolBox::tool(int command) { return *tools_[isTool(command) ? command - CmdFirstTool : 0]; }

const Tool& ToolBox::tool(int command) const { return *tools_[isTool(command) ? command - CmdFirstTool : 0]; }

}  // namespace icon::edit

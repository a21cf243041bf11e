/*
 * Both menu bars and the accelerator keys as constant tables. Rows are grouped into one array per
 * pop-up, pop-ups into one array per bar, and the accessors at the end hand out spans over those
 * arrays. The data is static, so the spans last for the whole run. Both bars share the colour and
 * help tables, so a change there shows in both window kinds.
 */
#include "iconeditor/frame/menus.h"

#include "iconeditor/model/commands.h"

namespace icon::frame {
namespace {

using K = MenuEntry::Kind;
// Declared ahead of the tables because they copy it; the kind alone matters, text and number are
// fillers.
constexpr MenuEntry kSeparator{K::Separator, "", 0};

constexpr MenuEntry kEditFile[] = {
    {K::Command, "&New", CmdNew},         {K::Command, "&Open...", CmdOpen},
    {K::Command, "&Revert", CmdRevert},   {K::Command, "&Save", CmdSave},
    {K::Command, "Save &As...", CmdSaveAs}, kSeparator,
    {K::Command, "&Capture", CmdCapture}, {K::Command, "&Install", CmdInstall},
    kSeparator,                           {K::Command, "E&xit", CmdExit},
};
// Undo starts grayed, and TopWindow::runAccelerator looks at this item, so Alt+Backspace does
// nothing until the item is enabled.
constexpr MenuEntry kEditEdit[] = {
    {K::Grayed, "&Undo\tAlt+BkSp", CmdUndo}, kSeparator,
    {K::Command, "&Horiz Flip", CmdHorizFlip}, {K::Command, "&Vert Flip", CmdVertFlip},
    kSeparator,                              {K::Command, "&Clear\tDel", CmdClear},
};
// One row stands for the whole run of colours: colour 3 is command CmdFirstBackground + 3.
constexpr MenuEntry kBackground[] = {{K::Swatches, "", CmdFirstBackground}};
// The closing separator divides the fixed items from the Preview windows that
// TopWindow::rebuildWindowList appends.
constexpr MenuEntry kEditWindowMenu[] = {
    {K::Command, "&Cascade", CmdCascade},        {K::Command, "&Tile", CmdTile}, kSeparator,
    {K::Command, "&New Preview", CmdNewPreview}, kSeparator,
};
constexpr MenuEntry kHelp[] = {
    {K::Command, "&Help\tF1", CmdHelp},
    {K::Command, "&Using Help", CmdUsingHelp},
    kSeparator,
    {K::Command, "&About Ravelle...", CmdAbout},
};

constexpr MenuEntry kPreviewFile[] = {
    {K::Command, "&New Scratch", CmdNewScratch}, {K::Command, "&Open...", CmdPreviewOpen},
    {K::Command, "&Refresh", CmdRefresh},        {K::Command, "Save &As...", CmdPreviewSaveAs},
    kSeparator,                                  {K::Command, "E&xit", CmdExit},
};
constexpr MenuEntry kPreviewIcon[] = {
    {K::Command, "&Rename...", CmdRename},   {K::Command, "&Copy to...", CmdCopyTo},
    {K::Command, "&Move to...", CmdMoveTo},  {K::Command, "&Delete\tDel", CmdDelete},
    kSeparator,                              {K::Command, "&Edit", CmdEditIcon},
    {K::Command, "&Install", CmdPreviewInstall},
};
constexpr MenuEntry kPreviewWindowMenu[] = {
    {K::Command, "&Cascade", CmdCascade},        {K::Command, "&Tile", CmdTile},
    kSeparator,                                  {K::Command, "&New Preview", CmdNewPreview},
    kSeparator,                                  {K::Command, "&Edit Window", CmdEditWindow},
};

// "&Window" must stay at index 3 here and in the other bar, or the window list would land in
// another pop-up.
constexpr MenuPopup kMenuE[] = {
    {"&File", false, kEditFile},   {"&Edit", false, kEditEdit},       {"&Bkgrnd", false, kBackground},
    {"&Window", false, kEditWindowMenu}, {"&Help", true, kHelp},
};
constexpr MenuPopup kMenuP[] = {
    {"&File", false, kPreviewFile}, {"&Icon", false, kPreviewIcon},      {"&Bkgrnd", false, kBackground},
    {"&Window", false, kPreviewWindowMenu}, {"&Help", true, kHelp},
};

// QKeySequence parses these names, so they need its spelling, "Alt+Backspace", not the "Alt+BkSp"
// shown in the menu.
constexpr Accelerator kAccelM[] = {
    {"Alt+Backspace", CmdUndo},
    {"F1", CmdHelp},
};

}  // namespace

std::span<const MenuPopup> MenuE() { return kMenuE; }
std::span<const MenuPopup> MenuP() { return kMenuP; }
std::span<const Accelerator> AccelM() { return kAccelM; }

}  // namespace icon::frame

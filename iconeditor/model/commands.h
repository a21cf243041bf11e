#pragma once
// The editor's command numbers, as its menus, accelerators and windows send
// them: one list for the frame, the windows and the Edit window's tools.
namespace icon {

enum Command : int {
  // Edit window "&File".
  CmdNew = 100,
  CmdOpen = 101,
  CmdSave = 102,
  CmdSaveAs = 103,
  CmdRevert = 104,
  CmdCapture = 108,
  CmdInstall = 109,
  // Preview window "&File".
  CmdNewScratch = 110,
  CmdPreviewOpen = 111,
  CmdPreviewSaveAs = 112,
  CmdRefresh = 113,
  CmdExit = 199,
  // Edit window "&Edit".
  CmdUndo = 200,
  CmdHorizFlip = 201,
  CmdVertFlip = 202,
  CmdClear = 203,
  // Preview window "&Icon".
  CmdRename = 204,
  CmdCopyTo = 205,
  CmdMoveTo = 206,
  CmdDelete = 207,
  CmdEditIcon = 208,
  CmdPreviewInstall = 209,
  // The Edit window's tool buttons, 300..310.
  CmdFirstTool = 300,
  CmdLastTool = 310,
  // "&Bkgrnd": colour index (command - CmdFirstBackground) of the palette.
  CmdFirstBackground = 500,
  CmdLastBackground = 515,
  // "&Help".
  CmdHelp = 600,
  CmdUsingHelp = 601,
  CmdAbout = 602,
  // "&Window".
  CmdTile = 700,
  CmdCascade = 701,
  CmdNewPreview = 702,
  CmdEditWindow = 703,
  CmdFirstWindowItem = 704,  // slot (command - CmdFirstWindowItem)
  CmdLastWindowItem = 707,
  // From a Preview window to the Edit window: load its selected icon.
  CmdLoadFromPreview = 9000,
};

// The parameter of a refresh that unpacks an archive again from the archive
// itself: the start-up posts it to the Preview window it gave a file, the
// archive jobs after a write that added to an archive.
inline constexpr long kRefreshFromArchive = 0x55AA;

// The parameter of the refresh the Edit window sends to the Preview window it
// has just written its icon back into: the icon it holds is the one the
// window reads again, so the link stays and nothing is asked.
inline constexpr long kRefreshAfterEditWrite = 0x4544;

}  // namespace icon

#pragma once
// Every command handler, by the file that defines it. A handler reads the
// argument block its syntax program filled, does its work, and returns
// Msg::None or its one failure text.
#include "interpreter/core/control_flow.h"  // and those of the core
#include "interpreter/core/syntax.h"

namespace interp {

#define TAVIX_HANDLER(name) Msg name(Interpreter& in, ArgBlock& args)

// commands/drawing.cpp
TAVIX_HANDLER(cmdUsePen);
TAVIX_HANDLER(cmdUseBrush);
TAVIX_HANDLER(cmdUseFont);
TAVIX_HANDLER(cmdUseBackground);
TAVIX_HANDLER(cmdUseCoordinates);
TAVIX_HANDLER(cmdDrawLine);
TAVIX_HANDLER(cmdDrawShape);  // the six shapes, named by their PRESET constant
TAVIX_HANDLER(cmdDrawFlood);
TAVIX_HANDLER(cmdDrawBackground);

// commands/bitmaps_text.cpp
TAVIX_HANDLER(cmdDrawBitmap);
TAVIX_HANDLER(cmdDrawSizedBitmap);
TAVIX_HANDLER(cmdDrawText);
TAVIX_HANDLER(cmdDrawNumber);

// commands/strings.cpp
TAVIX_HANDLER(cmdUCase);
TAVIX_HANDLER(cmdLCase);
TAVIX_HANDLER(cmdAnsi);
TAVIX_HANDLER(cmdChr);
TAVIX_HANDLER(cmdLen);
TAVIX_HANDLER(cmdStrCmp);
TAVIX_HANDLER(cmdStrCmpI);
TAVIX_HANDLER(cmdInStr);
TAVIX_HANDLER(cmdPad);
TAVIX_HANDLER(cmdSpace);
TAVIX_HANDLER(cmdTrim);
TAVIX_HANDLER(cmdStr);
TAVIX_HANDLER(cmdVal);
TAVIX_HANDLER(cmdLeft);
TAVIX_HANDLER(cmdRight);
TAVIX_HANDLER(cmdSubStr);

// commands/files.cpp
TAVIX_HANDLER(cmdFileExist);
TAVIX_HANDLER(cmdFileDelete);
TAVIX_HANDLER(cmdDirChange);
TAVIX_HANDLER(cmdDirMake);
TAVIX_HANDLER(cmdDirRemove);
TAVIX_HANDLER(cmdDiskChange);
TAVIX_HANDLER(cmdFileCopy);
TAVIX_HANDLER(cmdFileMove);  // FILERENAME and FILEMOVE
TAVIX_HANDLER(cmdFileGetDate);
TAVIX_HANDLER(cmdFileGetTime);
TAVIX_HANDLER(cmdDirGet);
TAVIX_HANDLER(cmdDirGetWindows);
TAVIX_HANDLER(cmdDirGetSystem);

// commands/dialogs.cpp
TAVIX_HANDLER(cmdMessageBox);
TAVIX_HANDLER(cmdTextBox);
TAVIX_HANDLER(cmdListBox);
TAVIX_HANDLER(cmdFileGet);

// commands/window_system.cpp
TAVIX_HANDLER(cmdSetWindow);
TAVIX_HANDLER(cmdSetWaitMode);
TAVIX_HANDLER(cmdRun);
TAVIX_HANDLER(cmdBeep);
TAVIX_HANDLER(cmdUseCaption);
TAVIX_HANDLER(cmdExitWindows);
TAVIX_HANDLER(cmdGetScreenCaps);
TAVIX_HANDLER(cmdWinVersion);

// commands/other_windows.cpp
TAVIX_HANDLER(cmdWinSetActive);
TAVIX_HANDLER(cmdWinLocate);
TAVIX_HANDLER(cmdWinTitle);
TAVIX_HANDLER(cmdWinExist);
TAVIX_HANDLER(cmdWinShow);
TAVIX_HANDLER(cmdWinGetActive);

// commands/clipboard_commands.cpp
TAVIX_HANDLER(cmdClipboardGet);
TAVIX_HANDLER(cmdClipboardPut);
TAVIX_HANDLER(cmdClipboardAppend);

// commands/menu_state.cpp
TAVIX_HANDLER(cmdChangeMenuItem);
TAVIX_HANDLER(cmdGetMenuStatus);

}  // namespace interp

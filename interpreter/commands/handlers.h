/*
 * Declares the functions that carry out script commands, grouped so that the command table can
 * call them all alike. The drawing handlers share state kept in the context's library: a pen,
 * brush, font or background set by one command shapes the drawing of later ones. The file handlers
 * put a refusal in a result variable, so a script goes on and can test it, while a returned Msg
 * other than None reports an error.
 */
#pragma once
// Every command handler, by the file that defines it. A handler takes the
// values its syntax program reads, typed and in order (`uint16_t` a
// number, `uint16_t&` a numeric variable for a result, `Text`, `StringVar`,
// `Point`, `gdi::ColorRef`, `Choice` a keyword, `Primitive` a preset), and
// the context of what it may use; it does its work and returns Msg::None or
// its one failure text. The command table checks each handler's values
// against its program when it is compiled.
#include <cstdint>

#include "interpreter/core/command_context.h"

namespace interp {

// commands/drawing.cpp
Msg cmdUsePen(CommandContext& c, Choice style, uint16_t width, gdi::ColorRef color);
// Any style but solid and null is cast straight to a hatch style, so the keyword's value must be a
// valid one.
Msg cmdUseBrush(CommandContext& c, Choice style, gdi::ColorRef color);
// Tries the symbol, OEM and ANSI character sets in that order, accepting a font from the first two
// only if its face matches the name asked for. The old font is dropped first, so after
// NotEnoughMemory no font is set and hasFont is false.
Msg cmdUseFont(CommandContext& c, Text face, Point size, Choice weight, Choice italic, Choice underline,
               gdi::ColorRef color);
// The color is stored in the device context, where cmdDrawBackground later reads it for its fill.
Msg cmdUseBackground(CommandContext& c, Choice mode, gdi::ColorRef color);
Msg cmdUseCoordinates(CommandContext& c, Choice mode);
// A failed line gives NotEnoughMemory, except with a Null pen, where the failure is ignored.
Msg cmdDrawLine(CommandContext& c, Point from, Point to);
// The six shapes, by their points; the PRESET names the primitive.
Msg cmdDrawTwoPointShape(CommandContext& c, Point a, Point b, Primitive shape);
Msg cmdDrawThreePointShape(CommandContext& c, Point a, Point b, Point corner, Primitive shape);
// Only chord, pie and arc use start and end; a and b are the corners of the bounding box.
Msg cmdDrawFourPointShape(CommandContext& c, Point a, Point b, Point start, Point end, Primitive shape);
Msg cmdDrawFlood(CommandContext& c, Point at, gdi::ColorRef border);
Msg cmdDrawBackground(CommandContext& c);

// commands/bitmaps_text.cpp
Msg cmdDrawBitmap(CommandContext& c, Point at, Text file);
Msg cmdDrawSizedBitmap(CommandContext& c, Point from, Point to, Text file);
Msg cmdDrawText(CommandContext& c, Point at, Text text);
Msg cmdDrawNumber(CommandContext& c, Point at, uint16_t n);

// commands/strings.cpp
Msg cmdUCase(CommandContext& c, StringVar s);
Msg cmdLCase(CommandContext& c, StringVar s);
Msg cmdAnsi(CommandContext& c, Text text, uint16_t& code);
Msg cmdChr(CommandContext& c, uint16_t code, StringVar result);
Msg cmdLen(CommandContext& c, Text text, uint16_t& length);
Msg cmdStrCmp(CommandContext& c, Text a, Text b, uint16_t& order);
Msg cmdStrCmpI(CommandContext& c, Text a, Text b, uint16_t& order);
Msg cmdInStr(CommandContext& c, Text text, Text find, uint16_t& at);
Msg cmdPad(CommandContext& c, StringVar s, uint16_t n);
Msg cmdSpace(CommandContext& c, StringVar s, uint16_t n);
Msg cmdTrim(CommandContext& c, StringVar s);
Msg cmdStr(CommandContext& c, uint16_t n, StringVar result);
Msg cmdVal(CommandContext& c, Text text, uint16_t& value, uint16_t& ok);
Msg cmdLeft(CommandContext& c, Text text, uint16_t n, StringVar result);
Msg cmdRight(CommandContext& c, Text text, uint16_t n, StringVar result);
Msg cmdSubStr(CommandContext& c, Text text, uint16_t count, uint16_t position, StringVar result);

// commands/files.cpp
Msg cmdFileExist(CommandContext& c, Text name, uint16_t& result);
Msg cmdFileDelete(CommandContext& c, Text name, uint16_t& result);
Msg cmdDirChange(CommandContext& c, Text path, uint16_t& result);
Msg cmdDirMake(CommandContext& c, Text path, uint16_t& result);
Msg cmdDirRemove(CommandContext& c, Text path, uint16_t& result);
Msg cmdDiskChange(CommandContext& c, Text drive, uint16_t& result);
// All targets are planned before the first copy. A failure part-way gives 0, yet the copies
// already made stay.
Msg cmdFileCopy(CommandContext& c, Text source, Text destination, uint16_t& result);
Msg cmdFileMove(CommandContext& c, Text source, Text destination, uint16_t& result);  // FILERENAME and FILEMOVE
// Unpacked from a DOS date word whose top seven bits count years from 1980: 15 there gives 80 + 15
// = 95. A file that cannot be opened gives 80, 0, 0 and ok 0.
Msg cmdFileGetDate(CommandContext& c, Text name, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& ok);
// The time word holds seconds in units of two, so a stored 29 gives 58 and an odd second is never
// returned.
Msg cmdFileGetTime(CommandContext& c, Text name, uint16_t& hours, uint16_t& minutes, uint16_t& seconds,
                   uint16_t& ok);
Msg cmdDirGet(CommandContext& c, StringVar path);
// A string that cannot be stored gives NotEnoughMemory here and in cmdDirGetSystem, but
// NotEnoughStringMemory in cmdDirGet.
Msg cmdDirGetWindows(CommandContext& c, StringVar path);
Msg cmdDirGetSystem(CommandContext& c, StringVar path);

// commands/dialogs.cpp
Msg cmdMessageBox(CommandContext& c, Choice buttons, uint16_t defaultButton, Choice icon, Text text, Text caption,
                  uint16_t& answer);
// The variable's current text is the box's starting text. Status becomes 1 before the answer is
// stored, so it reads 1 even when storing fails.
Msg cmdTextBox(CommandContext& c, Text prompt, Text caption, StringVar value, uint16_t& status);
// Only the delimiter's first byte separates items, and an empty delimiter is refused before the
// box opens. With nothing picked, chosen becomes an empty string.
Msg cmdListBox(CommandContext& c, Text caption, Text items, Text delimiter, StringVar chosen);
// Unless dirMode carries OFN_NOCHANGEDIR, choosing a file also moves the current directory to that
// file's folder, which later relative names then start from.
Msg cmdFileGet(CommandContext& c, Text filter, Text file, Text dir, Text title, Choice dirMode, StringVar chosen);

// commands/window_system.cpp
Msg cmdSetWindow(CommandContext& c, Choice show);
Msg cmdSetWaitMode(CommandContext& c, Choice mode);
Msg cmdRun(CommandContext& c, Text commandLine);
Msg cmdBeep(CommandContext& c);
Msg cmdUseCaption(CommandContext& c, Text caption);
Msg cmdExitWindows(CommandContext& c);
Msg cmdGetScreenCaps(CommandContext& c, Choice index, uint16_t& value);
Msg cmdWinVersion(CommandContext& c, uint16_t& major, uint16_t& minor);

// commands/other_windows.cpp
Msg cmdWinSetActive(CommandContext& c, Text caption, uint16_t& found);
Msg cmdWinLocate(CommandContext& c, Text caption, Point from, Point to, uint16_t& found);
Msg cmdWinTitle(CommandContext& c, Text caption, Text title);
Msg cmdWinExist(CommandContext& c, Text caption, uint16_t& found);
Msg cmdWinShow(CommandContext& c, Text caption, Choice show, uint16_t& found);
Msg cmdWinGetActive(CommandContext& c, StringVar caption);

// commands/clipboard_commands.cpp
Msg cmdClipboardGet(CommandContext& c, StringVar text, uint16_t& result);
Msg cmdClipboardPut(CommandContext& c, Text text, uint16_t& result);
Msg cmdClipboardAppend(CommandContext& c, Text text, uint16_t& result);

// commands/menu_state.cpp
Msg cmdChangeMenuItem(CommandContext& c, Text item, Choice action, uint16_t& found);
Msg cmdGetMenuStatus(CommandContext& c, Text item, Choice test, uint16_t& inState);

}  // namespace interp

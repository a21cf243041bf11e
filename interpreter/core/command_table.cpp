/*
 * Describes the script's commands as data instead of code. A name found in kCommands gives an
 * index, the index selects a byte program in kCommandPrograms, and the program spells out the
 * operands to read before it ends in CALL with a handler number. The KEYWORD and CALL operations
 * carry numbers that select a list in kKeywordLists and a function in kHandlers. Names, programs,
 * lists and handlers are joined by position, so an enum and its array must change together. Checks
 * at compile time fix the number of programs and show that the arguments of each one fit an
 * ArgBlock.
 */
#include "interpreter/core/command_table.h"

#include "interpreter/commands/handlers.h"

namespace interp {
namespace {

// Keyword lists, each ended by an empty name.
enum KeywordListId : uint8_t {
  // Each value is the place of a list in kKeywordLists, and KW() writes it into a program as one
  // byte. KL_COUNT stays last because it sizes that array. An array with too many lists does not
  // compile, but two lists in the wrong order do, and the programs would then accept the wrong
  // words.
  KL_THEN, KL_SETWINDOW, KL_WAITMODE, KL_MBBUTTONS, KL_MBICON, KL_PEN, KL_BRUSH, KL_WEIGHT, KL_ITALIC,
  KL_UNDERLINE, KL_BKMODE, KL_COORDS, KL_WINSHOW, KL_DIRMODE, KL_CAPS, KL_MENUACTION, KL_MENUTEST, KL_COUNT
};

// MINIMIZE is 7 here but 2 in kWinShowList, so the two lists cannot be merged although they share
// words.
constexpr KeywordEntry kSetWindowList[] = {{"MINIMIZE", 7}, {"MAXIMIZE", 3}, {"RESTORE", 9}, {"", 0}};
// Must agree with kWaitFocus and kWaitNull in command_table.h; eventTimer compares the wait mode
// with kWaitFocus.
constexpr KeywordEntry kWaitModeList[] = {{"FOCUS", 1}, {"NULL", 0}, {"", 0}};
constexpr KeywordEntry kMbButtonsList[] = {{"OK", 0}, {"OKCANCEL", 1}, {"YESNO", 4}, {"YESNOCANCEL", 3}, {"", 0}};
// The icon values are multiples of 16 and the button values above stay below 16, so the two can
// share one flag word without touching: YESNO with QUESTION is 4 | 32 = 36.
constexpr KeywordEntry kMbIconList[] = {
    {"INFORMATION", 64}, {"EXCLAMATION", 48}, {"QUESTION", 32}, {"STOP", 16}, {"NOICON", 0}, {"", 0}};
constexpr KeywordEntry kPenList[] = {{"SOLID", 0}, {"NULL", 5}, {"DASH", 1}, {"DOT", 2},
                                {"DASHDOT", 3}, {"DASHDOTDOT", 4}, {"", 0}};
// 0 to 5 are the hatch styles. SOLID and NULL are not hatches, so they take the next two numbers,
// which must stay equal to kBrushSolid and kBrushNull.
constexpr KeywordEntry kBrushList[] = {{"SOLID", 6},      {"NULL", 7},       {"DIAGONALUP", 3},
                                  {"DIAGONALDOWN", 2}, {"DIAGONALCROSS", 5}, {"HORIZONTAL", 0},
                                  {"VERTICAL", 1},   {"CROSS", 4},      {"", 0}};
constexpr KeywordEntry kWeightList[] = {{"BOLD", 700}, {"NOBOLD", 400}, {"", 0}};
constexpr KeywordEntry kItalicList[] = {{"ITALIC", 1}, {"NOITALIC", 0}, {"", 0}};
constexpr KeywordEntry kUnderlineList[] = {{"UNDERLINE", 1}, {"NOUNDERLINE", 0}, {"", 0}};
constexpr KeywordEntry kBkModeList[] = {{"OPAQUE", 2}, {"TRANSPARENT", 1}, {"", 0}};
// Must agree with kCoordsPixel and kCoordsMetric in command_table.h.
constexpr KeywordEntry kCoordsList[] = {{"PIXEL", 0}, {"METRIC", 1}, {"", 0}};
constexpr KeywordEntry kWinShowList[] = {
    {"HIDE", 0}, {"UNHIDE", 5}, {"MINIMIZE", 2}, {"MAXIMIZE", 3}, {"RESTORE", 9}, {"", 0}};
constexpr KeywordEntry kDirModeList[] = {{"CHANGEDIR", 0}, {"NOCHANGEDIR", 8}, {"", 0}};
constexpr KeywordEntry kCapsList[] = {{"HORZSIZE", 4},   {"VERTSIZE", 6},  {"HORZRES", 8}, {"VERTRES", 10},
                                 {"NUMCOLORS", 24}, {"BITSPIXEL", 12}, {"PLANES", 14}, {"", 0}};
// UNCHECK cannot be 0, since ENABLE already has that value and a handler could not tell the two
// apart. It is 65535, the 16-bit form of -1, and must equal kMenuUncheck.
constexpr KeywordEntry kMenuActionList[] = {{"CHECK", 8}, {"UNCHECK", 65535}, {"GRAY", 1}, {"ENABLE", 0}, {"", 0}};
// The same numbers as CHECK and GRAY in kMenuActionList, so a state is tested with the value that
// sets it.
constexpr KeywordEntry kMenuTestList[] = {{"CHECKED", 8}, {"GRAYED", 1}, {"", 0}};

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern, so the
// word is needed here for other files to link to the array. The order is that of KeywordListId;
// kThen comes from command_table.h.
extern const KeywordEntry* const kKeywordLists[KL_COUNT] = {
    kThen,        kSetWindowList, kWaitModeList, kMbButtonsList, kMbIconList,   kPenList,
    kBrushList,   kWeightList,    kItalicList,   kUnderlineList, kBkModeList,   kCoordsList,
    kWinShowList, kDirModeList,   kCapsList,     kMenuActionList, kMenuTestList,
};

namespace {

// Handlers named by CALL; 0 is "no handler" (the internal programs).
enum HandlerId : uint8_t {
  // CALLS() stores these as one byte in a program, and each is a place in kHandlers. A new handler
  // goes before H_COUNT here and at the same place in the array.
  H_NONE, H_RETURN, H_GOSUB, H_GOTO, H_FREEVAR, H_FREEVARALL,
  H_USEPEN, H_USEBRUSH, H_USEFONT, H_USEBACKGROUND, H_USECOORDINATES, H_DRAWLINE, H_DRAWSHAPE, H_DRAWFLOOD,
  H_DRAWBACKGROUND,
  H_DRAWBITMAP, H_DRAWSIZEDBITMAP, H_DRAWTEXT, H_DRAWNUMBER,
  H_UCASE, H_LCASE, H_ANSI, H_CHR, H_LEN, H_STRCMP, H_STRCMPI, H_INSTR, H_PAD, H_SPACE, H_TRIM, H_STR, H_VAL,
  H_LEFT, H_RIGHT, H_SUBSTR,
  H_FILEEXIST, H_FILEDELETE, H_DIRCHANGE, H_DIRMAKE, H_DIRREMOVE, H_DISKCHANGE, H_FILECOPY, H_FILEMOVE,
  H_FILEGETDATE, H_FILEGETTIME, H_DIRGET, H_DIRGETWINDOWS, H_DIRGETSYSTEM,
  H_MESSAGEBOX, H_TEXTBOX, H_LISTBOX, H_FILEGET,
  H_SETWINDOW, H_SETWAITMODE, H_RUN, H_BEEP, H_USECAPTION, H_WINSETACTIVE, H_WINLOCATE, H_WINTITLE, H_WINEXIST,
  H_WINSHOW, H_WINGETACTIVE, H_EXITWINDOWS, H_CLIPBOARDGET, H_CLIPBOARDPUT, H_CLIPBOARDAPPEND, H_GETSCREENCAPS,
  H_CHANGEMENUITEM, H_GETMENUSTATUS, H_WINVERSION,
  H_COUNT
};

}  // namespace

// Must follow HandlerId name for name. The handlers share one signature, so a swapped pair
// compiles and runs the wrong command. Entry 0 is null, and a program that ends in CALLS(NONE)
// must be finished by the statement that started it.
extern const Handler kHandlers[H_COUNT] = {
    nullptr, cmdReturn, cmdGosub, cmdGoto, cmdFreeVar, cmdFreeVarAll,
    cmdUsePen, cmdUseBrush, cmdUseFont, cmdUseBackground, cmdUseCoordinates, cmdDrawLine, cmdDrawShape,
    cmdDrawFlood, cmdDrawBackground,
    cmdDrawBitmap, cmdDrawSizedBitmap, cmdDrawText, cmdDrawNumber,
    cmdUCase, cmdLCase, cmdAnsi, cmdChr, cmdLen, cmdStrCmp, cmdStrCmpI, cmdInStr, cmdPad, cmdSpace, cmdTrim,
    cmdStr, cmdVal, cmdLeft, cmdRight, cmdSubStr,
    cmdFileExist, cmdFileDelete, cmdDirChange, cmdDirMake, cmdDirRemove, cmdDiskChange, cmdFileCopy, cmdFileMove,
    cmdFileGetDate, cmdFileGetTime, cmdDirGet, cmdDirGetWindows, cmdDirGetSystem,
    cmdMessageBox, cmdTextBox, cmdListBox, cmdFileGet,
    cmdSetWindow, cmdSetWaitMode, cmdRun, cmdBeep, cmdUseCaption, cmdWinSetActive, cmdWinLocate, cmdWinTitle,
    cmdWinExist, cmdWinShow, cmdWinGetActive, cmdExitWindows, cmdClipboardGet, cmdClipboardPut,
    cmdClipboardAppend, cmdGetScreenCaps, cmdChangeMenuItem, cmdGetMenuStatus, cmdWinVersion,
};

namespace {

// Program-writing shorthands: inline operands follow their operation.
#define KW(list) KEYWORD, KL_##list, 0
// CALL is also the end mark of a program: fitsArgBlock stops at it, so nothing may follow it.
#define CALLS(h) CALL, H_##h, 0
// Adds a constant argument that the script does not write. The four bytes after PRESET must stay
// four, because fitsArgBlock steps over exactly that many to find the next operation.
#define PRE(p) PRESET, static_cast<uint8_t>(Primitive::p), 0, 0, 0

// Common shapes of argument lists.
#define STR_NUMVAR OPEN, STR, COMMA, NUMVAR, CLOSE
#define STR_STR_NUMVAR OPEN, STR, COMMA, STR, COMMA, NUMVAR, CLOSE
#define ONE_STRVAR OPEN, STRVAR, CLOSE
// Gives four arguments, not eight, since one argument holds both x and y of a point.
#define FOUR_POINTS OPEN, POINT, COMMA, POINT, COMMA, POINT, COMMA, POINT, CLOSE

// One program per command, in command-table order.
constexpr uint8_t pSetWindow[] = {OPEN, KW(SETWINDOW), CLOSE, CALLS(SETWINDOW)};
constexpr uint8_t pSetWaitMode[] = {OPEN, KW(WAITMODE), CLOSE, CALLS(SETWAITMODE)};
constexpr uint8_t pDrawNumber[] = {OPEN, POINT, COMMA, NUM, CLOSE, CALLS(DRAWNUMBER)};
constexpr uint8_t pReturn[] = {CALLS(RETURN)};
// No OPEN or CLOSE, as the label stands without parentheses. It becomes argument 0, which cmdGosub
// and cmdGoto hand to jumpTo.
constexpr uint8_t pGosub[] = {LABEL, CALLS(GOSUB)};
constexpr uint8_t pGoto[] = {LABEL, CALLS(GOTO)};
constexpr uint8_t pRun[] = {OPEN, STR, CLOSE, CALLS(RUN)};
constexpr uint8_t pBeep[] = {CALLS(BEEP)};
constexpr uint8_t pUseCaption[] = {OPEN, STR, CLOSE, CALLS(USECAPTION)};
// Arguments are numbered in the order they are read, and punctuation takes no number: buttons 0,
// number 1, icon 2, the two strings 3 and 4, the result variable 5. Moving an operand here changes
// the index its handler must use.
constexpr uint8_t pMessageBox[] = {OPEN, KW(MBBUTTONS), COMMA, NUM, COMMA, KW(MBICON), COMMA,
                                   STR, COMMA, STR, COMMA, NUMVAR, CLOSE, CALLS(MESSAGEBOX)};
constexpr uint8_t pDrawFlood[] = {OPEN, POINT, COMMA, COLOR, CLOSE, CALLS(DRAWFLOOD)};
constexpr uint8_t pDrawLine[] = {OPEN, POINT, COMMA, POINT, CLOSE, CALLS(DRAWLINE)};
constexpr uint8_t pUsePen[] = {OPEN, KW(PEN), COMMA, NUM, COMMA, COLOR, CLOSE, CALLS(USEPEN)};
constexpr uint8_t pUseBrush[] = {OPEN, KW(BRUSH), COMMA, COLOR, CLOSE, CALLS(USEBRUSH)};
// The shapes share one handler and are told apart by the preset primitive, which follows the
// points. Its index therefore varies: 4 for chord, pie and arc, 3 for the round rectangle, 2 for
// the ellipse and the rectangle.
constexpr uint8_t pDrawChord[] = {FOUR_POINTS, PRE(Chord), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawEllipse[] = {OPEN, POINT, COMMA, POINT, CLOSE, PRE(Ellipse), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawRectangle[] = {OPEN, POINT, COMMA, POINT, CLOSE, PRE(Rectangle), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawRoundRectangle[] = {OPEN, POINT, COMMA, POINT, COMMA, POINT, CLOSE,
                                           PRE(RoundRect), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawPie[] = {FOUR_POINTS, PRE(Pie), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawArc[] = {FOUR_POINTS, PRE(Arc), CALLS(DRAWSHAPE)};
constexpr uint8_t pDrawBackground[] = {CALLS(DRAWBACKGROUND)};
constexpr uint8_t pUseCoordinates[] = {OPEN, KW(COORDS), CLOSE, CALLS(USECOORDINATES)};
// The point after the font name is one argument, so the weight is argument 2, italic 3, underline
// 4 and the colour 5.
constexpr uint8_t pUseFont[] = {OPEN, STR, COMMA, POINT, COMMA, KW(WEIGHT), COMMA, KW(ITALIC), COMMA,
                                KW(UNDERLINE), COMMA, COLOR, CLOSE, CALLS(USEFONT)};
constexpr uint8_t pUseBackground[] = {OPEN, KW(BKMODE), COMMA, COLOR, CLOSE, CALLS(USEBACKGROUND)};
constexpr uint8_t pDrawSizedBitmap[] = {OPEN, POINT, COMMA, POINT, COMMA, STR, CLOSE, CALLS(DRAWSIZEDBITMAP)};
constexpr uint8_t pDrawBitmap[] = {OPEN, POINT, COMMA, STR, CLOSE, CALLS(DRAWBITMAP)};
constexpr uint8_t pDrawText[] = {OPEN, POINT, COMMA, STR, CLOSE, CALLS(DRAWTEXT)};
constexpr uint8_t pFileExist[] = {STR_NUMVAR, CALLS(FILEEXIST)};
constexpr uint8_t pFileDelete[] = {STR_NUMVAR, CALLS(FILEDELETE)};
constexpr uint8_t pDirChange[] = {STR_NUMVAR, CALLS(DIRCHANGE)};
constexpr uint8_t pDirMake[] = {STR_NUMVAR, CALLS(DIRMAKE)};
constexpr uint8_t pDirRemove[] = {STR_NUMVAR, CALLS(DIRREMOVE)};
constexpr uint8_t pDiskChange[] = {STR_NUMVAR, CALLS(DISKCHANGE)};
// Uses the handler of FILEMOVE, so the two commands behave alike and a change to cmdFileMove
// changes both.
constexpr uint8_t pFileRename[] = {STR_STR_NUMVAR, CALLS(FILEMOVE)};
constexpr uint8_t pFileCopy[] = {STR_STR_NUMVAR, CALLS(FILECOPY)};
constexpr uint8_t pFileMove[] = {STR_STR_NUMVAR, CALLS(FILEMOVE)};
// STRVAR passes on which variable was named, not its text; cmdFreeVar needs that number for
// freeString.
constexpr uint8_t pFreeVar[] = {ONE_STRVAR, CALLS(FREEVAR)};
constexpr uint8_t pFreeVarAll[] = {CALLS(FREEVARALL)};
// The syntax has one string variable and no separate result, unlike the commands that end in a
// NUMVAR or STRVAR for their answer.
constexpr uint8_t pUCase[] = {ONE_STRVAR, CALLS(UCASE)};
constexpr uint8_t pLCase[] = {ONE_STRVAR, CALLS(LCASE)};
constexpr uint8_t pAnsi[] = {STR_NUMVAR, CALLS(ANSI)};
constexpr uint8_t pChr[] = {OPEN, NUM, COMMA, STRVAR, CLOSE, CALLS(CHR)};
constexpr uint8_t pLen[] = {STR_NUMVAR, CALLS(LEN)};
constexpr uint8_t pStrCmp[] = {STR_STR_NUMVAR, CALLS(STRCMP)};
constexpr uint8_t pStrCmpI[] = {STR_STR_NUMVAR, CALLS(STRCMPI)};
constexpr uint8_t pInStr[] = {STR_STR_NUMVAR, CALLS(INSTR)};
constexpr uint8_t pPad[] = {OPEN, STRVAR, COMMA, NUM, CLOSE, CALLS(PAD)};
constexpr uint8_t pSpace[] = {OPEN, STRVAR, COMMA, NUM, CLOSE, CALLS(SPACE)};
constexpr uint8_t pTrim[] = {ONE_STRVAR, CALLS(TRIM)};
constexpr uint8_t pStr[] = {OPEN, NUM, COMMA, STRVAR, CLOSE, CALLS(STR)};
constexpr uint8_t pVal[] = {OPEN, STR, COMMA, NUMVAR, COMMA, NUMVAR, CLOSE, CALLS(VAL)};
constexpr uint8_t pLeft[] = {OPEN, STR, COMMA, NUM, COMMA, STRVAR, CLOSE, CALLS(LEFT)};
constexpr uint8_t pRight[] = {OPEN, STR, COMMA, NUM, COMMA, STRVAR, CLOSE, CALLS(RIGHT)};
constexpr uint8_t pSubStr[] = {OPEN, STR, COMMA, NUM, COMMA, NUM, COMMA, STRVAR, CLOSE, CALLS(SUBSTR)};
constexpr uint8_t pTextBox[] = {OPEN, STR, COMMA, STR, COMMA, STRVAR, COMMA, NUMVAR, CLOSE, CALLS(TEXTBOX)};
constexpr uint8_t pListBox[] = {OPEN, STR, COMMA, STR, COMMA, STR, COMMA, STRVAR, CLOSE, CALLS(LISTBOX)};
constexpr uint8_t pWinSetActive[] = {STR_NUMVAR, CALLS(WINSETACTIVE)};
constexpr uint8_t pWinLocate[] = {OPEN, STR, COMMA, POINT, COMMA, POINT, COMMA, NUMVAR, CLOSE, CALLS(WINLOCATE)};
constexpr uint8_t pWinTitle[] = {OPEN, STR, COMMA, STR, CLOSE, CALLS(WINTITLE)};
constexpr uint8_t pWinExist[] = {STR_NUMVAR, CALLS(WINEXIST)};
constexpr uint8_t pWinShow[] = {OPEN, STR, COMMA, KW(WINSHOW), COMMA, NUMVAR, CLOSE, CALLS(WINSHOW)};
constexpr uint8_t pWinGetActive[] = {ONE_STRVAR, CALLS(WINGETACTIVE)};
constexpr uint8_t pExitWindows[] = {CALLS(EXITWINDOWS)};
constexpr uint8_t pFileGet[] = {OPEN, STR, COMMA, STR, COMMA, STR, COMMA, STR, COMMA,
                                KW(DIRMODE), COMMA, STRVAR, CLOSE, CALLS(FILEGET)};
constexpr uint8_t pDirGet[] = {ONE_STRVAR, CALLS(DIRGET)};
constexpr uint8_t pDirGetWindows[] = {ONE_STRVAR, CALLS(DIRGETWINDOWS)};
constexpr uint8_t pDirGetSystem[] = {ONE_STRVAR, CALLS(DIRGETSYSTEM)};
constexpr uint8_t pClipboardGet[] = {OPEN, STRVAR, COMMA, NUMVAR, CLOSE, CALLS(CLIPBOARDGET)};
constexpr uint8_t pClipboardPut[] = {STR_NUMVAR, CALLS(CLIPBOARDPUT)};
constexpr uint8_t pClipboardAppend[] = {STR_NUMVAR, CALLS(CLIPBOARDAPPEND)};
constexpr uint8_t pGetScreenCaps[] = {OPEN, KW(CAPS), COMMA, NUMVAR, CLOSE, CALLS(GETSCREENCAPS)};
constexpr uint8_t pChangeMenuItem[] = {OPEN, STR, COMMA, KW(MENUACTION), COMMA, NUMVAR, CLOSE, CALLS(CHANGEMENUITEM)};
constexpr uint8_t pGetMenuStatus[] = {OPEN, STR, COMMA, KW(MENUTEST), COMMA, NUMVAR, CLOSE, CALLS(GETMENUSTATUS)};
// Five arguments: the file name and four numeric variables. FILEGETTIME has the same syntax and
// differs in its handler alone.
constexpr uint8_t pFileGetDate[] = {OPEN, STR, COMMA, NUMVAR, COMMA, NUMVAR, COMMA, NUMVAR, COMMA, NUMVAR, CLOSE,
                                    CALLS(FILEGETDATE)};
constexpr uint8_t pFileGetTime[] = {OPEN, STR, COMMA, NUMVAR, COMMA, NUMVAR, COMMA, NUMVAR, COMMA, NUMVAR, CLOSE,
                                    CALLS(FILEGETTIME)};
constexpr uint8_t pWinVersion[] = {OPEN, NUMVAR, COMMA, NUMVAR, CLOSE, CALLS(WINVERSION)};

}  // namespace

// The command table, in its fixed order; value = index into kCommandPrograms.
constexpr KeywordEntry kCommands[] = {
    {"SETWINDOW", 0},     {"SETWAITMODE", 1},     {"DRAWNUMBER", 2},     {"RETURN", 3},         {"GOSUB", 4},
    {"GOTO", 5},          {"RUN", 6},             {"BEEP", 7},           {"USECAPTION", 8},     {"MESSAGEBOX", 9},
    {"DRAWFLOOD", 10},    {"DRAWLINE", 11},       {"USEPEN", 12},        {"USEBRUSH", 13},      {"DRAWCHORD", 14},
    {"DRAWELLIPSE", 15},  {"DRAWRECTANGLE", 16},  {"DRAWROUNDRECTANGLE", 17}, {"DRAWPIE", 18},  {"DRAWARC", 19},
    {"DRAWBACKGROUND", 20}, {"USECOORDINATES", 21}, {"USEFONT", 22},    {"USEBACKGROUND", 23}, {"DRAWSIZEDBITMAP", 24},
    {"DRAWBITMAP", 25},   {"DRAWTEXT", 26},       {"FILEEXIST", 27},     {"FILEDELETE", 28},    {"DIRCHANGE", 29},
    {"DIRMAKE", 30},      {"DIRREMOVE", 31},      {"DISKCHANGE", 32},    {"FILERENAME", 33},    {"FILECOPY", 34},
    {"FILEMOVE", 35},     {"FREEVAR", 36},        {"FREEVARALL", 37},    {"UCASE", 38},         {"LCASE", 39},
    {"ANSI", 40},         {"CHR", 41},            {"LEN", 42},           {"STRCMP", 43},        {"STRCMPI", 44},
    {"INSTR", 45},        {"PAD", 46},            {"SPACE", 47},         {"TRIM", 48},          {"STR", 49},
    {"VAL", 50},          {"LEFT", 51},           {"RIGHT", 52},         {"SUBSTR", 53},        {"TEXTBOX", 54},
    {"LISTBOX", 55},      {"WINSETACTIVE", 56},   {"WINLOCATE", 57},     {"WINTITLE", 58},      {"WINEXIST", 59},
    {"WINSHOW", 60},      {"WINGETACTIVE", 61},   {"EXITWINDOWS", 62},   {"FILEGET", 63},       {"DIRGET", 64},
    {"DIRGETWINDOWS", 65}, {"DIRGETSYSTEM", 66},  {"CLIPBOARDGET", 67},  {"CLIPBOARDPUT", 68},  {"CLIPBOARDAPPEND", 69},
    {"GETSCREENCAPS", 70}, {"CHANGEMENUITEM", 71}, {"GETMENUSTATUS", 72}, {"FILEGETDATE", 73}, {"FILEGETTIME", 74},
    {"WINVERSION", 75},   {"", 0},
};

// Entry n belongs to the kCommands row with value n: GOTO has value 5 and pGoto is the sixth
// entry. To add a command, extend both lists at the same place and raise the count checked below.
constexpr const uint8_t* kCommandPrograms[] = {
    pSetWindow,   pSetWaitMode,    pDrawNumber,    pReturn,        pGosub,        pGoto,
    pRun,         pBeep,           pUseCaption,    pMessageBox,    pDrawFlood,    pDrawLine,
    pUsePen,      pUseBrush,       pDrawChord,     pDrawEllipse,   pDrawRectangle, pDrawRoundRectangle,
    pDrawPie,     pDrawArc,        pDrawBackground, pUseCoordinates, pUseFont,    pUseBackground,
    pDrawSizedBitmap, pDrawBitmap, pDrawText,      pFileExist,     pFileDelete,   pDirChange,
    pDirMake,     pDirRemove,      pDiskChange,    pFileRename,    pFileCopy,     pFileMove,
    pFreeVar,     pFreeVarAll,     pUCase,         pLCase,         pAnsi,         pChr,
    pLen,         pStrCmp,         pStrCmpI,       pInStr,         pPad,          pSpace,
    pTrim,        pStr,            pVal,           pLeft,          pRight,        pSubStr,
    pTextBox,     pListBox,        pWinSetActive,  pWinLocate,     pWinTitle,     pWinExist,
    pWinShow,     pWinGetActive,   pExitWindows,   pFileGet,       pDirGet,       pDirGetWindows,
    pDirGetSystem, pClipboardGet,  pClipboardPut,  pClipboardAppend, pGetScreenCaps, pChangeMenuItem,
    pGetMenuStatus, pFileGetDate,  pFileGetTime,   pWinVersion,
};
// Catches a program that was left out or added twice, but not two that changed places.
static_assert(sizeof(kCommandPrograms) / sizeof(kCommandPrograms[0]) == 76);

// Argument 1 is the relation, between the strings in 0 and 2. THEN is part of the program, so a
// missing THEN is found while the operands are read.
constexpr uint8_t kIfString[] = {STR, STRREL, STR, KW(THEN), CALLS(NONE)};
// Covers one region without the brackets around the list, which stmtSetMouse and eventClick read
// themselves. eventClick relies on the order: corners in 0 and 1, label in 2, variables for x and
// y in 3 and 4.
constexpr uint8_t kMouseRegion[] = {POINT, COMMA, POINT, COMMA, LABEL, COMMA, NUMVAR, COMMA, NUMVAR, CALLS(NONE)};
// stmtButton takes the corners from 0 and 1 and the caption from 2; eventButton takes the label
// from 3. Both must follow a change of order here.
constexpr uint8_t kButtonEntry[] = {POINT, COMMA, POINT, COMMA, STR, COMMA, LABEL, CALLS(NONE)};

namespace {

// The arguments a program appends to the block (one for each operation
// that reads a value), so that the engine need not count against the
// block's size as it goes; false for an unknown operation.
constexpr bool fitsArgBlock(const uint8_t* op) {
  int count = 0;
  // The loop has no bound of its own and relies on the closing CALL. A program without one would
  // be read past its end, which the compiler rejects when it evaluates this as a constant.
  for (;;) {
    switch (*op++) {
      case OPEN: case CLOSE: case COMMA: break;
      case NUM: case POINT: case COLOR: case STR: case NUMVAR: case LABEL: case NUMREL: case STRREL: case STRVAR:
        // A point counts once, as its two coordinates share one argument. The chord program, for
        // example, comes to 5: four points and the preset primitive.
        ++count;
        break;
      // Steps over the list number and the zero byte after it; otherwise they would be taken for
      // operations.
      case KEYWORD: ++count; op += 2; break;
      case PRESET: ++count; op += 4; break;
      case CALL: return count <= ArgBlock::kMax;
      // A new operation must be added to this switch, with the length of its inline operands,
      // before a program can use it.
      default: return false;
    }
  }
}

constexpr bool everyProgramFits() {
  // Walks the finished table, so a new command is covered as soon as it is listed there.
  for (const uint8_t* program : kCommandPrograms)
    if (!fitsArgBlock(program)) return false;
  // These three are not in the command table and have to be named; another internal program must
  // be added by hand.
  return fitsArgBlock(kIfString) && fitsArgBlock(kMouseRegion) && fitsArgBlock(kButtonEntry);
}
static_assert(everyProgramFits());

}  // namespace
// One-word lists for readMenuItem, which asks whether the word is there and ignores the value, so
// 0 carries no meaning.
constexpr KeywordEntry kIgnore[] = {{"IGNORE", 0}, {"", 0}};
constexpr KeywordEntry kSeparator[] = {{"SEPARATOR", 0}, {"", 0}};
constexpr KeywordEntry kEndPopup[] = {{"ENDPOPUP", 0}, {"", 0}};

// Sets one bit for each first letter in use: RETURN and RUN both set bit 17, for R, while bit 9
// stays clear because no command begins with J. It is computed from kCommands, so a new name needs
// no change here.
constexpr uint32_t kCommandLetters = firstLetters(kCommands);

}  // namespace interp

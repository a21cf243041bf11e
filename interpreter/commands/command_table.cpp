/*
 * Ties each script command name to the program that reads its arguments and the handler that
 * carries it out. A program fills the argument block in the order of its operations and the
 * handler reads the block by position, so the two must change together. The list of command names
 * is derived from the table, with row numbers as values. A compile-time check covers the rows and
 * the three programs that belong to no row.
 */
#include "interpreter/core/command_table.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "gdi/brush.h"
#include "gdi/font.h"
#include "gdi/pen.h"
#include "gdi/raster_ops.h"
#include "interpreter/commands/handlers.h"
#include "platform/platform.h"

namespace interp {
namespace {

using enum Op;
using enum Primitive;
using namespace platform;

// Turns an enumerator into the 16-bit value a keyword entry holds. The cast checks no range: 65537
// would become 1 without an error.
template <typename E>
constexpr uint16_t v(E e) {
  return static_cast<uint16_t>(e);
}

// Keyword lists, each ended by an empty name; the values are what the
// handlers pass on.
constexpr KeywordEntry kSetWindowList[] = {
    {"MINIMIZE", SW_SHOWMINNOACTIVE}, {"MAXIMIZE", SW_SHOWMAXIMIZED}, {"RESTORE", SW_RESTORE}, {"", 0}};
constexpr KeywordEntry kWaitModeList[] = {{"FOCUS", kWaitFocus}, {"NULL", kWaitNull}, {"", 0}};
// cmdMessageBox also uses this value to number the answers: Cancel gives 2 with MB_OKCANCEL but 3
// with any other set.
constexpr KeywordEntry kMbButtonsList[] = {
    {"OK", MB_OK}, {"OKCANCEL", MB_OKCANCEL}, {"YESNO", MB_YESNO}, {"YESNOCANCEL", MB_YESNOCANCEL}, {"", 0}};
// The icon is ORed with the button value into one style, so the two must share no bits; NOICON
// adds nothing.
constexpr KeywordEntry kMbIconList[] = {{"INFORMATION", MB_ICONINFORMATION},
                                        {"EXCLAMATION", MB_ICONEXCLAMATION},
                                        {"QUESTION", MB_ICONQUESTION},
                                        {"STOP", MB_ICONSTOP},
                                        {"NOICON", 0},
                                        {"", 0}};
constexpr KeywordEntry kPenList[] = {{"SOLID", v(gdi::PenStyle::Solid)},
                                     {"NULL", v(gdi::PenStyle::Null)},
                                     {"DASH", v(gdi::PenStyle::Dash)},
                                     {"DOT", v(gdi::PenStyle::Dot)},
                                     {"DASHDOT", v(gdi::PenStyle::DashDot)},
                                     {"DASHDOTDOT", v(gdi::PenStyle::DashDotDot)},
                                     {"", 0}};
// SOLID and NULL share one number space with the hatch styles, so their constants must differ from
// every hatch value listed here.
constexpr KeywordEntry kBrushList[] = {{"SOLID", kBrushSolid},
                                       {"NULL", kBrushNull},
                                       {"DIAGONALUP", v(gdi::HatchStyle::BDiagonal)},
                                       {"DIAGONALDOWN", v(gdi::HatchStyle::FDiagonal)},
                                       {"DIAGONALCROSS", v(gdi::HatchStyle::DiagCross)},
                                       {"HORIZONTAL", v(gdi::HatchStyle::Horizontal)},
                                       {"VERTICAL", v(gdi::HatchStyle::Vertical)},
                                       {"CROSS", v(gdi::HatchStyle::Cross)},
                                       {"", 0}};
constexpr KeywordEntry kWeightList[] = {{"BOLD", gdi::FW_BOLD}, {"NOBOLD", gdi::FW_NORMAL}, {"", 0}};
constexpr KeywordEntry kItalicList[] = {{"ITALIC", 1}, {"NOITALIC", 0}, {"", 0}};
constexpr KeywordEntry kUnderlineList[] = {{"UNDERLINE", 1}, {"NOUNDERLINE", 0}, {"", 0}};
constexpr KeywordEntry kBkModeList[] = {
    {"OPAQUE", v(gdi::BkMode::Opaque)}, {"TRANSPARENT", v(gdi::BkMode::Transparent)}, {"", 0}};
constexpr KeywordEntry kCoordsList[] = {{"PIXEL", kCoordsPixel}, {"METRIC", kCoordsMetric}, {"", 0}};
// MINIMIZE differs from the one in kSetWindowList: in the Windows API SW_SHOWMINIMIZED activates
// the window, while SW_SHOWMINNOACTIVE does not. The two lists are therefore not interchangeable.
constexpr KeywordEntry kWinShowList[] = {{"HIDE", SW_HIDE},
                                         {"UNHIDE", SW_SHOW},
                                         {"MINIMIZE", SW_SHOWMINIMIZED},
                                         {"MAXIMIZE", SW_SHOWMAXIMIZED},
                                         {"RESTORE", SW_RESTORE},
                                         {"", 0}};
// cmdFileGet tests this bit: with 0 the current directory follows the chosen file, with the flag
// it stays.
constexpr KeywordEntry kDirModeList[] = {{"CHANGEDIR", 0}, {"NOCHANGEDIR", OFN_NOCHANGEDIR}, {"", 0}};
constexpr KeywordEntry kCapsList[] = {{"HORZSIZE", HORZSIZE},   {"VERTSIZE", VERTSIZE},   {"HORZRES", HORZRES},
                                      {"VERTRES", VERTRES},     {"NUMCOLORS", NUMCOLORS}, {"BITSPIXEL", BITSPIXEL},
                                      {"PLANES", PLANES},       {"", 0}};
// In the Windows API MF_UNCHECKED and MF_ENABLED are both 0, so UNCHECK needs a constant of its
// own to be told from ENABLE.
constexpr KeywordEntry kMenuActionList[] = {
    {"CHECK", MF_CHECKED}, {"UNCHECK", kMenuUncheck}, {"GRAY", MF_GRAYED}, {"ENABLE", MF_ENABLED}, {"", 0}};
constexpr KeywordEntry kMenuTestList[] = {{"CHECKED", MF_CHECKED}, {"GRAYED", MF_GRAYED}, {"", 0}};

// Shorthands for the programs.
template <size_t N>
constexpr SyntaxOp kw(const KeywordEntry (&list)[N]) {
  return keywordOf(list);
}
// A preset takes a slot without reading anything from the script. It tells apart the six commands
// that share cmdDrawShape, and it comes after the points: slot 2 for DRAWELLIPSE, slot 4 for
// DRAWPIE.
constexpr SyntaxOp pre(Primitive p) { return presetOf(p); }

// Common shapes of argument lists.
constexpr SyntaxProgram kStrNumVar = {Open, Str, Comma, NumVar, Close};
constexpr SyntaxProgram kStrStrNumVar = {Open, Str, Comma, Str, Comma, NumVar, Close};
constexpr SyntaxProgram kOneStrVar = {Open, StrVar, Close};
// Even this program must hold a Call in its ops, since fitsArgBlock refuses one without it.
constexpr SyntaxProgram kNothing = {};
constexpr SyntaxProgram kStrNumVars4 = {Open, Str,   Comma, NumVar, Comma, NumVar,
                                        Comma, NumVar, Comma, NumVar, Close};

}  // namespace

// The command table, in its fixed order.
constexpr Command kCommandTable[kCommandCount] = {
    {"SETWINDOW", {Open, kw(kSetWindowList), Close}, cmdSetWindow},
    {"SETWAITMODE", {Open, kw(kWaitModeList), Close}, cmdSetWaitMode},
    {"DRAWNUMBER", {Open, Point, Comma, Num, Close}, cmdDrawNumber},
    {"RETURN", kNothing, cmdReturn},
    {"GOSUB", {Label}, cmdGosub},
    {"GOTO", {Label}, cmdGoto},
    {"RUN", {Open, Str, Close}, cmdRun},
    {"BEEP", kNothing, cmdBeep},
    {"USECAPTION", {Open, Str, Close}, cmdUseCaption},
    {"MESSAGEBOX",
     {Open, kw(kMbButtonsList), Comma, Num, Comma, kw(kMbIconList), Comma, Str, Comma, Str, Comma, NumVar, Close},
     cmdMessageBox},
    {"DRAWFLOOD", {Open, Point, Comma, Color, Close}, cmdDrawFlood},
    {"DRAWLINE", {Open, Point, Comma, Point, Close}, cmdDrawLine},
    {"USEPEN", {Open, kw(kPenList), Comma, Num, Comma, Color, Close}, cmdUsePen},
    {"USEBRUSH", {Open, kw(kBrushList), Comma, Color, Close}, cmdUseBrush},
    {"DRAWCHORD", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Chord)}, cmdDrawShape},
    {"DRAWELLIPSE", {Open, Point, Comma, Point, Close, pre(Ellipse)}, cmdDrawShape},
    {"DRAWRECTANGLE", {Open, Point, Comma, Point, Close, pre(Rectangle)}, cmdDrawShape},
    {"DRAWROUNDRECTANGLE", {Open, Point, Comma, Point, Comma, Point, Close, pre(RoundRect)}, cmdDrawShape},
    {"DRAWPIE", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Pie)}, cmdDrawShape},
    {"DRAWARC", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Arc)}, cmdDrawShape},
    {"DRAWBACKGROUND", kNothing, cmdDrawBackground},
    {"USECOORDINATES", {Open, kw(kCoordsList), Close}, cmdUseCoordinates},
    {"USEFONT",
     {Open, Str, Comma, Point, Comma, kw(kWeightList), Comma, kw(kItalicList), Comma, kw(kUnderlineList), Comma,
      Color, Close},
     cmdUseFont},
    {"USEBACKGROUND", {Open, kw(kBkModeList), Comma, Color, Close}, cmdUseBackground},
    {"DRAWSIZEDBITMAP", {Open, Point, Comma, Point, Comma, Str, Close}, cmdDrawSizedBitmap},
    {"DRAWBITMAP", {Open, Point, Comma, Str, Close}, cmdDrawBitmap},
    {"DRAWTEXT", {Open, Point, Comma, Str, Close}, cmdDrawText},
    {"FILEEXIST", kStrNumVar, cmdFileExist},
    {"FILEDELETE", kStrNumVar, cmdFileDelete},
    {"DIRCHANGE", kStrNumVar, cmdDirChange},
    {"DIRMAKE", kStrNumVar, cmdDirMake},
    {"DIRREMOVE", kStrNumVar, cmdDirRemove},
    {"DISKCHANGE", kStrNumVar, cmdDiskChange},
    {"FILERENAME", kStrStrNumVar, cmdFileMove},
    {"FILECOPY", kStrStrNumVar, cmdFileCopy},
    {"FILEMOVE", kStrStrNumVar, cmdFileMove},
    {"FREEVAR", kOneStrVar, cmdFreeVar},
    {"FREEVARALL", kNothing, cmdFreeVarAll},
    {"UCASE", kOneStrVar, cmdUCase},
    {"LCASE", kOneStrVar, cmdLCase},
    {"ANSI", kStrNumVar, cmdAnsi},
    {"CHR", {Open, Num, Comma, StrVar, Close}, cmdChr},
    {"LEN", kStrNumVar, cmdLen},
    {"STRCMP", kStrStrNumVar, cmdStrCmp},
    {"STRCMPI", kStrStrNumVar, cmdStrCmpI},
    {"INSTR", kStrStrNumVar, cmdInStr},
    {"PAD", {Open, StrVar, Comma, Num, Close}, cmdPad},
    {"SPACE", {Open, StrVar, Comma, Num, Close}, cmdSpace},
    {"TRIM", kOneStrVar, cmdTrim},
    {"STR", {Open, Num, Comma, StrVar, Close}, cmdStr},
    {"VAL", {Open, Str, Comma, NumVar, Comma, NumVar, Close}, cmdVal},
    {"LEFT", {Open, Str, Comma, Num, Comma, StrVar, Close}, cmdLeft},
    {"RIGHT", {Open, Str, Comma, Num, Comma, StrVar, Close}, cmdRight},
    {"SUBSTR", {Open, Str, Comma, Num, Comma, Num, Comma, StrVar, Close}, cmdSubStr},
    {"TEXTBOX", {Open, Str, Comma, Str, Comma, StrVar, Comma, NumVar, Close}, cmdTextBox},
    {"LISTBOX", {Open, Str, Comma, Str, Comma, Str, Comma, StrVar, Close}, cmdListBox},
    {"WINSETACTIVE", kStrNumVar, cmdWinSetActive},
    {"WINLOCATE", {Open, Str, Comma, Point, Comma, Point, Comma, NumVar, Close}, cmdWinLocate},
    {"WINTITLE", {Open, Str, Comma, Str, Close}, cmdWinTitle},
    {"WINEXIST", kStrNumVar, cmdWinExist},
    {"WINSHOW", {Open, Str, Comma, kw(kWinShowList), Comma, NumVar, Close}, cmdWinShow},
    {"WINGETACTIVE", kOneStrVar, cmdWinGetActive},
    {"EXITWINDOWS", kNothing, cmdExitWindows},
    {"FILEGET",
     {Open, Str, Comma, Str, Comma, Str, Comma, Str, Comma, kw(kDirModeList), Comma, StrVar, Close},
     cmdFileGet},
    {"DIRGET", kOneStrVar, cmdDirGet},
    {"DIRGETWINDOWS", kOneStrVar, cmdDirGetWindows},
    {"DIRGETSYSTEM", kOneStrVar, cmdDirGetSystem},
    {"CLIPBOARDGET", {Open, StrVar, Comma, NumVar, Close}, cmdClipboardGet},
    {"CLIPBOARDPUT", kStrNumVar, cmdClipboardPut},
    {"CLIPBOARDAPPEND", kStrNumVar, cmdClipboardAppend},
    {"GETSCREENCAPS", {Open, kw(kCapsList), Comma, NumVar, Close}, cmdGetScreenCaps},
    {"CHANGEMENUITEM", {Open, Str, Comma, kw(kMenuActionList), Comma, NumVar, Close}, cmdChangeMenuItem},
    {"GETMENUSTATUS", {Open, Str, Comma, kw(kMenuTestList), Comma, NumVar, Close}, cmdGetMenuStatus},
    {"FILEGETDATE", kStrNumVars4, cmdFileGetDate},
    {"FILEGETTIME", kStrNumVars4, cmdFileGetTime},
    {"WINVERSION", {Open, NumVar, Comma, NumVar, Close}, cmdWinVersion},
};

namespace {

// Expands the index pack into one entry for each row, with the row number as value: row 7 gives
// "BEEP" with 7. The extra element is the empty name that ends the list.
template <size_t... I>
constexpr std::array<KeywordEntry, sizeof...(I) + 1> namesOf(std::index_sequence<I...>) {
  return {KeywordEntry(kCommandTable[I].name, static_cast<uint16_t>(I))..., KeywordEntry("", 0)};
}
constexpr auto kCommandNames = namesOf(std::make_index_sequence<kCommandCount>());

}  // namespace

constexpr const KeywordEntry* kCommands = kCommandNames.data();
// Computed from the generated list, so a new command is taken into account without an edit here.
// Only a pointer is passed, so the empty last name has to mark the end.
constexpr uint32_t kCommandLetters = firstLetters(kCommandNames.data());

// Four slots: text, relation, text and keyword. The keyword takes one like any other value.
constexpr SyntaxProgram kIfString = {Str, StrRel, Str, kw(kThen)};
// A Point fills one slot with both coordinates, so this takes five. No Open or Close is listed, so
// brackets are not read by this program.
constexpr SyntaxProgram kMouseRegion = {Point, Comma, Point, Comma, Label, Comma, NumVar, Comma, NumVar};
constexpr SyntaxProgram kButtonEntry = {Point, Comma, Point, Comma, Str, Comma, Label};

namespace {

// The values a program appends to the block (one for each operation that
// reads a value or a constant), so that the engine need not count against
// the block's size as it goes.
constexpr bool fitsArgBlock(const SyntaxProgram& program) {
  // For DRAWSIZEDBITMAP the two points and the text bring this to 3, which Call then compares with
  // ArgBlock::kMax.
  int count = 0;
  for (const SyntaxOp& op : program.ops) {
    switch (op.op) {
      case Open: case Close: case Comma: break;
      case Call: return count <= ArgBlock::kMax;
      // Whatever is not named above counts as one slot, so a new operation that appends nothing
      // belongs in the first case.
      default: ++count; break;
    }
  }
  return false;
}

// A name in capitals, letters only (matched against script names folded
// that way), and no two rows alike.
constexpr bool wellNamed(const char* name) {
  // An empty name marks the end of kCommandNames, so a row with one would hide the rows after it.
  if (!*name) return false;
  for (const char* c = name; *c; ++c)
    if (*c < 'A' || *c > 'Z') return false;
  return true;
}

// Compares each name with the earlier ones only, which meets every pair once. Handlers may repeat:
// FILERENAME and FILEMOVE share cmdFileMove.
constexpr bool everyRowComplete() {
  for (int i = 0; i < kCommandCount; ++i) {
    const Command& c = kCommandTable[i];
    // The null test must come first, because wellNamed reads through the pointer. It also catches
    // a table with fewer rows than kCommandCount, whose remaining rows have no initializer.
    if (!c.name || !wellNamed(c.name) || !fitsArgBlock(c.program)) return false;
    for (int j = 0; j < i; ++j)
      if (std::string_view(kCommandTable[j].name) == c.name) return false;
  }
  // These programs stand in no row, so the loop misses them; another one of this kind needs its
  // own call here.
  return fitsArgBlock(kIfString) && fitsArgBlock(kMouseRegion) && fitsArgBlock(kButtonEntry);
}
// The message is the same for every cause, so a failed build does not tell which row or test was
// at fault.
static_assert(everyRowComplete(), "every command has a name of its own and a program that fits");

}  // namespace

// In these one-word lists the value 0 carries no information; what matters is whether the word
// matched. The end entry has 0 too, so only its empty name marks it.
constexpr KeywordEntry kIgnore[] = {{"IGNORE", 0}, {"", 0}};
constexpr KeywordEntry kSeparator[] = {{"SEPARATOR", 0}, {"", 0}};
constexpr KeywordEntry kEndPopup[] = {{"ENDPOPUP", 0}, {"", 0}};

}  // namespace interp

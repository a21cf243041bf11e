/*
 * Describes the script language's commands as compile-time data: each row of the table joins a
 * name, a program of syntax operations for its arguments, and the handler or core command that
 * carries it out. Keyword lists turn the words a script may write into the numbers handlers
 * receive. The list of command names is derived from the table, so that the value found with a
 * name is the row's index. Further programs describe the two IF conditions, mouse regions and
 * button entries, and a static_assert checks them together with the rows while compiling.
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
#include "interpreter/core/operand_kinds.h"
#include "platform/platform.h"

namespace interp {
namespace {

using enum Op;
using enum Primitive;
using namespace platform;

// Keyword values are 16 bits wide, and a scoped enum does not turn into a number by itself; the
// cast is constexpr so that the lists stay compile-time data.
template <typename E>
constexpr uint16_t v(E e) {
  return static_cast<uint16_t>(e);
}

// Keyword lists, each ended by an empty name; the values are what the
// handlers pass on.
constexpr KeywordEntry kSetWindowList[] = {
    {"MINIMIZE", SW_SHOWMINNOACTIVE}, {"MAXIMIZE", SW_SHOWMAXIMIZED}, {"RESTORE", SW_RESTORE}, {"", 0}};
// "NULL" is a word of the script here, as in the pen and brush lists, and has nothing to do with a
// null pointer.
constexpr KeywordEntry kWaitModeList[] = {{"FOCUS", kWaitFocus}, {"NULL", kWaitNull}, {"", 0}};
constexpr KeywordEntry kMbButtonsList[] = {
    {"OK", MB_OK}, {"OKCANCEL", MB_OKCANCEL}, {"YESNO", MB_YESNO}, {"YESNOCANCEL", MB_YESNOCANCEL}, {"", 0}};
// NOICON has the same value 0 as the closing entry. That does no harm because a list ends at its
// empty name, not at a value, so a search must test the name.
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
// Two sets of numbers share this list: kBrushSolid and kBrushNull, and the hatch styles. They have
// to stay distinct, or two different words would reach the handler as the same brush.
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
// Yes-or-no choices are lists of two words, so the script must always write one of them; the
// handler gets 1 or 0.
constexpr KeywordEntry kItalicList[] = {{"ITALIC", 1}, {"NOITALIC", 0}, {"", 0}};
constexpr KeywordEntry kUnderlineList[] = {{"UNDERLINE", 1}, {"NOUNDERLINE", 0}, {"", 0}};
constexpr KeywordEntry kBkModeList[] = {
    {"OPAQUE", v(gdi::BkMode::Opaque)}, {"TRANSPARENT", v(gdi::BkMode::Transparent)}, {"", 0}};
constexpr KeywordEntry kCoordsList[] = {{"PIXEL", kCoordsPixel}, {"METRIC", kCoordsMetric}, {"", 0}};
// MINIMIZE is not the same here as in SETWINDOW's list: SW_SHOWMINIMIZED activates the window it
// minimizes, while SW_SHOWMINNOACTIVE leaves the active window as it is.
constexpr KeywordEntry kWinShowList[] = {{"HIDE", SW_HIDE},
                                         {"UNHIDE", SW_SHOW},
                                         {"MINIMIZE", SW_SHOWMINIMIZED},
                                         {"MAXIMIZE", SW_SHOWMAXIMIZED},
                                         {"RESTORE", SW_RESTORE},
                                         {"", 0}};
// NOCHANGEDIR passes the file dialog's own flag, and CHANGEDIR passes 0, the absence of that flag.
constexpr KeywordEntry kDirModeList[] = {{"CHANGEDIR", 0}, {"NOCHANGEDIR", OFN_NOCHANGEDIR}, {"", 0}};
constexpr KeywordEntry kCapsList[] = {{"HORZSIZE", HORZSIZE},   {"VERTSIZE", VERTSIZE},   {"HORZRES", HORZRES},
                                      {"VERTRES", VERTRES},     {"NUMCOLORS", NUMCOLORS}, {"BITSPIXEL", BITSPIXEL},
                                      {"PLANES", PLANES},       {"", 0}};
// In the Windows API MF_UNCHECKED and MF_ENABLED are both 0, so with those two UNCHECK could not
// be told from ENABLE; kMenuUncheck keeps the words apart.
constexpr KeywordEntry kMenuActionList[] = {
    {"CHECK", MF_CHECKED}, {"UNCHECK", kMenuUncheck}, {"GRAY", MF_GRAYED}, {"ENABLE", MF_ENABLED}, {"", 0}};
constexpr KeywordEntry kMenuTestList[] = {{"CHECKED", MF_CHECKED}, {"GRAYED", MF_GRAYED}, {"", 0}};

// Shorthands for the programs.
template <size_t N>
constexpr SyntaxOp kw(const KeywordEntry (&list)[N]) {
  // The parameter is a reference to an array, so only a whole list can be named here, not a
  // pointer into one.
  return keywordOf(list);
}
// A preset stands after Close in the rows that use it, so it matches nothing the script writes and
// comes behind the script's own arguments. This is how DRAWCHORD, DRAWPIE and DRAWARC share one
// handler and still draw different shapes.
constexpr SyntaxOp pre(Primitive p) { return presetOf(p); }

// Common shapes of argument lists.
constexpr SyntaxProgram kStrNumVar = {Open, Str, Comma, NumVar, Close};
// A change to a shared shape changes the commands that name it: this one serves FILERENAME,
// FILECOPY, FILEMOVE, STRCMP, STRCMPI and INSTR. A command whose arguments differ needs a program
// of its own in its row.
constexpr SyntaxProgram kStrStrNumVar = {Open, Str, Comma, Str, Comma, NumVar, Close};
constexpr SyntaxProgram kOneStrVar = {Open, StrVar, Close};
// Not even brackets: BEEP, RETURN and the others with this program are written as the bare word.
constexpr SyntaxProgram kNothing = {};
constexpr SyntaxProgram kStrNumVars4 = {Open, Str,   Comma, NumVar, Comma, NumVar,
                                        Comma, NumVar, Comma, NumVar, Close};

}  // namespace

// The command table, in its fixed order. (Written in a scope of its own, where
// the operations' names come before the handlers' value types.)
constexpr std::array<Command, kCommandCount> kCommandTable = [] {
  using enum Op;
  // A row's position is its command number, because kCommandNames is numbered from it. The
  // operands must stand in the order of the handler's parameters: DRAWSIZEDBITMAP reads Point,
  // Point, Str for a handler that takes from, to and file. Rows may share a handler, as FILERENAME
  // and FILEMOVE do. The core(...) rows name a CoreCommand instead of a handler function.
  return std::array<Command, kCommandCount>{{
    {"SETWINDOW", {Open, kw(kSetWindowList), Close}, handler<cmdSetWindow>()},
    {"SETWAITMODE", {Open, kw(kWaitModeList), Close}, handler<cmdSetWaitMode>()},
    {"DRAWNUMBER", {Open, Point, Comma, Num, Close}, handler<cmdDrawNumber>()},
    {"RETURN", kNothing, core(CoreCommand::Return)},
    {"GOSUB", {Label}, core(CoreCommand::Gosub)},
    {"GOTO", {Label}, core(CoreCommand::Goto)},
    {"RUN", {Open, Str, Close}, handler<cmdRun>()},
    {"BEEP", kNothing, handler<cmdBeep>()},
    {"USECAPTION", {Open, Str, Close}, handler<cmdUseCaption>()},
    {"MESSAGEBOX",
     {Open, kw(kMbButtonsList), Comma, Num, Comma, kw(kMbIconList), Comma, Str, Comma, Str, Comma, NumVar, Close},
     handler<cmdMessageBox>()},
    {"DRAWFLOOD", {Open, Point, Comma, Color, Close}, handler<cmdDrawFlood>()},
    {"DRAWLINE", {Open, Point, Comma, Point, Close}, handler<cmdDrawLine>()},
    {"USEPEN", {Open, kw(kPenList), Comma, Num, Comma, Color, Close}, handler<cmdUsePen>()},
    {"USEBRUSH", {Open, kw(kBrushList), Comma, Color, Close}, handler<cmdUseBrush>()},
    {"DRAWCHORD", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Chord)},
     handler<cmdDrawFourPointShape>()},
    {"DRAWELLIPSE", {Open, Point, Comma, Point, Close, pre(Ellipse)}, handler<cmdDrawTwoPointShape>()},
    {"DRAWRECTANGLE", {Open, Point, Comma, Point, Close, pre(Rectangle)}, handler<cmdDrawTwoPointShape>()},
    {"DRAWROUNDRECTANGLE", {Open, Point, Comma, Point, Comma, Point, Close, pre(RoundRect)},
     handler<cmdDrawThreePointShape>()},
    {"DRAWPIE", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Pie)},
     handler<cmdDrawFourPointShape>()},
    {"DRAWARC", {Open, Point, Comma, Point, Comma, Point, Comma, Point, Close, pre(Arc)},
     handler<cmdDrawFourPointShape>()},
    {"DRAWBACKGROUND", kNothing, handler<cmdDrawBackground>()},
    {"USECOORDINATES", {Open, kw(kCoordsList), Close}, handler<cmdUseCoordinates>()},
    {"USEFONT",
     {Open, Str, Comma, Point, Comma, kw(kWeightList), Comma, kw(kItalicList), Comma, kw(kUnderlineList), Comma,
      Color, Close},
     handler<cmdUseFont>()},
    {"USEBACKGROUND", {Open, kw(kBkModeList), Comma, Color, Close}, handler<cmdUseBackground>()},
    {"DRAWSIZEDBITMAP", {Open, Point, Comma, Point, Comma, Str, Close}, handler<cmdDrawSizedBitmap>()},
    {"DRAWBITMAP", {Open, Point, Comma, Str, Close}, handler<cmdDrawBitmap>()},
    {"DRAWTEXT", {Open, Point, Comma, Str, Close}, handler<cmdDrawText>()},
    {"FILEEXIST", kStrNumVar, handler<cmdFileExist>()},
    {"FILEDELETE", kStrNumVar, handler<cmdFileDelete>()},
    {"DIRCHANGE", kStrNumVar, handler<cmdDirChange>()},
    {"DIRMAKE", kStrNumVar, handler<cmdDirMake>()},
    {"DIRREMOVE", kStrNumVar, handler<cmdDirRemove>()},
    {"DISKCHANGE", kStrNumVar, handler<cmdDiskChange>()},
    {"FILERENAME", kStrStrNumVar, handler<cmdFileMove>()},
    {"FILECOPY", kStrStrNumVar, handler<cmdFileCopy>()},
    {"FILEMOVE", kStrStrNumVar, handler<cmdFileMove>()},
    {"FREEVAR", kOneStrVar, core(CoreCommand::FreeVar)},
    {"FREEVARALL", kNothing, core(CoreCommand::FreeVarAll)},
    {"UCASE", kOneStrVar, handler<cmdUCase>()},
    {"LCASE", kOneStrVar, handler<cmdLCase>()},
    {"ANSI", kStrNumVar, handler<cmdAnsi>()},
    {"CHR", {Open, Num, Comma, StrVar, Close}, handler<cmdChr>()},
    {"LEN", kStrNumVar, handler<cmdLen>()},
    {"STRCMP", kStrStrNumVar, handler<cmdStrCmp>()},
    {"STRCMPI", kStrStrNumVar, handler<cmdStrCmpI>()},
    {"INSTR", kStrStrNumVar, handler<cmdInStr>()},
    {"PAD", {Open, StrVar, Comma, Num, Close}, handler<cmdPad>()},
    {"SPACE", {Open, StrVar, Comma, Num, Close}, handler<cmdSpace>()},
    {"TRIM", kOneStrVar, handler<cmdTrim>()},
    {"STR", {Open, Num, Comma, StrVar, Close}, handler<cmdStr>()},
    {"VAL", {Open, Str, Comma, NumVar, Comma, NumVar, Close}, handler<cmdVal>()},
    {"LEFT", {Open, Str, Comma, Num, Comma, StrVar, Close}, handler<cmdLeft>()},
    {"RIGHT", {Open, Str, Comma, Num, Comma, StrVar, Close}, handler<cmdRight>()},
    {"SUBSTR", {Open, Str, Comma, Num, Comma, Num, Comma, StrVar, Close}, handler<cmdSubStr>()},
    {"TEXTBOX", {Open, Str, Comma, Str, Comma, StrVar, Comma, NumVar, Close}, handler<cmdTextBox>()},
    {"LISTBOX", {Open, Str, Comma, Str, Comma, Str, Comma, StrVar, Close}, handler<cmdListBox>()},
    {"WINSETACTIVE", kStrNumVar, handler<cmdWinSetActive>()},
    {"WINLOCATE", {Open, Str, Comma, Point, Comma, Point, Comma, NumVar, Close}, handler<cmdWinLocate>()},
    {"WINTITLE", {Open, Str, Comma, Str, Close}, handler<cmdWinTitle>()},
    {"WINEXIST", kStrNumVar, handler<cmdWinExist>()},
    {"WINSHOW", {Open, Str, Comma, kw(kWinShowList), Comma, NumVar, Close}, handler<cmdWinShow>()},
    {"WINGETACTIVE", kOneStrVar, handler<cmdWinGetActive>()},
    {"EXITWINDOWS", kNothing, handler<cmdExitWindows>()},
    {"FILEGET",
     {Open, Str, Comma, Str, Comma, Str, Comma, Str, Comma, kw(kDirModeList), Comma, StrVar, Close},
     handler<cmdFileGet>()},
    {"DIRGET", kOneStrVar, handler<cmdDirGet>()},
    {"DIRGETWINDOWS", kOneStrVar, handler<cmdDirGetWindows>()},
    {"DIRGETSYSTEM", kOneStrVar, handler<cmdDirGetSystem>()},
    {"CLIPBOARDGET", {Open, StrVar, Comma, NumVar, Close}, handler<cmdClipboardGet>()},
    {"CLIPBOARDPUT", kStrNumVar, handler<cmdClipboardPut>()},
    {"CLIPBOARDAPPEND", kStrNumVar, handler<cmdClipboardAppend>()},
    {"GETSCREENCAPS", {Open, kw(kCapsList), Comma, NumVar, Close}, handler<cmdGetScreenCaps>()},
    {"CHANGEMENUITEM", {Open, Str, Comma, kw(kMenuActionList), Comma, NumVar, Close}, handler<cmdChangeMenuItem>()},
    {"GETMENUSTATUS", {Open, Str, Comma, kw(kMenuTestList), Comma, NumVar, Close}, handler<cmdGetMenuStatus>()},
    {"FILEGETDATE", kStrNumVars4, handler<cmdFileGetDate>()},
    {"FILEGETTIME", kStrNumVars4, handler<cmdFileGetTime>()},
    {"WINVERSION", {Open, NumVar, Comma, NumVar, Close}, handler<cmdWinVersion>()},
}};
}();

namespace {

// Builds a keyword list out of the command table, with one entry more than there are commands for
// the empty name that closes it.
template <size_t... I>
constexpr std::array<KeywordEntry, sizeof...(I) + 1> namesOf(std::index_sequence<I...>) {
  // The pack expands once for each row: row 0 gives {"SETWINDOW", 0}, row 7 gives {"BEEP", 7}. The
  // value found for a name can therefore index kCommandTable directly.
  return {KeywordEntry(kCommandTable[I].name, static_cast<uint16_t>(I))..., KeywordEntry("", 0)};
}
// Kept at namespace scope because kCommands points into it; a temporary array would be gone by the
// time the pointer is used.
constexpr auto kCommandNames = namesOf(std::make_index_sequence<kCommandCount>());

}  // namespace

// The pointer carries no length, so whoever walks the list has to stop at the empty name.
constexpr const KeywordEntry* kCommands = kCommandNames.data();
// Worked out from the derived names while compiling, so it follows the table when a command is
// added or renamed.
constexpr uint32_t kCommandLetters = firstLetters(kCommandNames.data());

// The number and string conditions need separate programs, since both the operands and the
// relation between them are of different kinds. Neither has brackets, and both end with the
// keyword from kThen.
constexpr SyntaxProgram kIfNumber = {Num, NumRel, Num, kw(kThen)};
constexpr SyntaxProgram kIfString = {Str, StrRel, Str, kw(kThen)};
// Point is qualified because these programs stand outside the table's scope, where the plain name
// could also mean the handlers' value type. There are no brackets here, so the program ends on its
// last operand.
constexpr SyntaxProgram kMouseRegion = {Op::Point, Comma, Op::Point, Comma, Label, Comma, NumVar, Comma, NumVar};
constexpr SyntaxProgram kButtonEntry = {Op::Point, Comma, Op::Point, Comma, Str, Comma, Label};

namespace {

// The slots a program fills, counted from its operations' descriptors: at
// most the block's 16 (FILEGET fills them all).
constexpr bool fitsArgBlock(const SyntaxProgram& program) {
  // The walk relies on each program ending in Call. The programs above do not write it, so
  // SyntaxProgram has to supply it, even for the empty kNothing. Without it the loop would run
  // past the operations, which a compile-time evaluation rejects.
  int slots = 0;
  // Each operation is looked up, punctuation and presets included, so a preset's slot counts
  // against the limit as its descriptor states.
  for (const SyntaxOp* op = program.ops; op->op != Call; ++op) slots += operandKind(op->op).argSlots;
  return slots <= kMaxSlots;
}

// A name in capitals, letters only (matched against script names folded
// that way), and no two rows alike.
constexpr bool wellNamed(const char* name) {
  // An empty name would be taken for the end of the list made from the table, and the commands
  // behind it would never be found.
  if (!*name) return false;
  for (const char* c = name; *c; ++c)
    if (*c < 'A' || *c > 'Z') return false;
  // Digits, blanks and underscores fail as well as small letters: "WIN2" would be rejected at the
  // "2".
  return true;
}

// Runs through the rows and then the four programs that belong to no row. It must stay constexpr,
// as the static_assert below is what calls it.
constexpr bool everyRowComplete() {
  for (int i = 0; i < kCommandCount; ++i) {
    const Command& c = kCommandTable[i];
    // The null test comes first because wellNamed reads through the pointer. Initializing the
    // array with too few rows is legal C++ and leaves empty ones at the end; they are caught here.
    if (!c.name || !wellNamed(c.name) || !fitsArgBlock(c.program)) return false;
    // Each row is compared with those before it, so each pair is looked at once. The string_view
    // makes this a comparison of characters; two plain pointers would be compared by address.
    for (int j = 0; j < i; ++j)
      if (std::string_view(kCommandTable[j].name) == c.name) return false;
  }
  return fitsArgBlock(kIfNumber) && fitsArgBlock(kIfString) && fitsArgBlock(kMouseRegion) &&
         fitsArgBlock(kButtonEntry);
}
// A bad row stops the build here instead of showing up when a script uses the command.
static_assert(everyRowComplete(), "every command has a name of its own and a program that fits");

}  // namespace

// In these one-word lists the value tells nothing, since only one word can match. Each word has
// its own list, so a program or parser can accept just that word at a given place.
constexpr KeywordEntry kIgnore[] = {{"IGNORE", 0}, {"", 0}};
constexpr KeywordEntry kSeparator[] = {{"SEPARATOR", 0}, {"", 0}};
constexpr KeywordEntry kEndPopup[] = {{"ENDPOPUP", 0}, {"", 0}};

}  // namespace interp

#pragma once
// The statement table, and the command table: one row per command with its
// name, its syntax program and its handler.
#include <array>
#include <cstddef>
#include <cstdint>

#include "interpreter/core/command_binding.h"
#include "interpreter/core/scanner.h"
#include "interpreter/core/syntax.h"

namespace interp {

// Statements that parse their own arguments, in table order. This list, END
// and THEN are tried at nearly every statement; defined here, their
// searches compile to a few comparisons with constants.
enum class Statement : uint16_t { Set, If, SetMouse, SetMenu, SetKeyboard, Button, WaitInput };
inline constexpr KeywordEntry kStatements[] = {
    {"SET", static_cast<uint16_t>(Statement::Set)},
    {"IF", static_cast<uint16_t>(Statement::If)},
    {"SETMOUSE", static_cast<uint16_t>(Statement::SetMouse)},
    {"SETMENU", static_cast<uint16_t>(Statement::SetMenu)},
    {"SETKEYBOARD", static_cast<uint16_t>(Statement::SetKeyboard)},
    {"BUTTON", static_cast<uint16_t>(Statement::Button)},
    {"WAITINPUT", static_cast<uint16_t>(Statement::WaitInput)},
    {"", 0},
};
static_assert([] {
  uint16_t i = 0;
  for (; kStatements[i].key; ++i)
    if (kStatements[i].keyword.value != i) return false;
  return i == static_cast<uint16_t>(Statement::WaitInput) + 1;
}(), "each statement's value is its place in the table");
inline constexpr KeywordEntry kEnd[] = {{"END", 0}, {"", 0}};
inline constexpr KeywordEntry kThen[] = {{"THEN", 0}, {"", 0}};

// One command: its name (capitals), its argument program and its handler
// (or the core's own command). No default and no null handler, so a row left
// short does not compile, and a handler whose values are not the ones the
// program reads stops the compiler here.
struct Command {
  const char* name;
  SyntaxProgram program;
  HandlerBinding binding;
  constexpr Command(const char* n, const SyntaxProgram& p, const HandlerBinding& b) : name(n), program(p), binding(b) {
    if (!bindsTo(p, b)) throw "the handler's values are not those the program reads";
  }
};
inline constexpr int kCommandCount = 76;
// The commands in their fixed order (command_table.cpp).
extern const std::array<Command, kCommandCount> kCommandTable;
// Their names as a keyword list, made from the table: each value is the
// command's place in it.
extern const KeywordEntry* const kCommands;
inline const Command& command(uint16_t index) { return kCommandTable[index]; }

// Internal programs: IF's numeric form and its string form, one SETMOUSE
// region and one BUTTON entry.
extern const SyntaxProgram kIfNumber;
extern const SyntaxProgram kIfString;
extern const SyntaxProgram kMouseRegion;
extern const SyntaxProgram kButtonEntry;
extern const KeywordEntry kIgnore[];  // a menu item's target
extern const KeywordEntry kSeparator[];
extern const KeywordEntry kEndPopup[];

// Keyword values that are the interpreter's own rather than a Windows constant.
enum : uint16_t {
  kBrushSolid = 6,  // after the six hatch styles
  kBrushNull = 7,
  kWaitNull = 0,
  kWaitFocus = 1,
  kCoordsPixel = 0,
  kCoordsMetric = 1,
  kMenuUncheck = 0xFFFF,  // -1 as a script number
};

// The first letters a list's names begin with, one bit per letter A..Z (and
// bit 26 for "_"): a name whose letter is not there cannot be in the list,
// so a command's name is not compared with every statement's. A table gives
// each byte its bit (31, never set in a list, for bytes that start no list
// name), so that the test is one lookup.
struct LetterBitTable {
  uint8_t v[256];
  constexpr LetterBitTable() : v() {
    for (int c = 0; c < 256; ++c) {
      const int folded = foldCase(static_cast<uint8_t>(c));
      v[c] = folded == '_' ? 26 : (folded >= 'A' && folded <= 'Z') ? static_cast<uint8_t>(folded - 'A') : 31;
    }
  }
};
inline constexpr LetterBitTable kLetterBit;
constexpr uint32_t firstLetters(const KeywordEntry* list) {
  uint32_t letters = 0;
  for (const KeywordEntry* k = list; k->key; ++k)
    letters |= 1u << kLetterBit.v[static_cast<uint8_t>(k->keyword.name[0])];
  return letters;
}
inline bool mayBeInList(uint32_t letters, uint8_t first) { return (letters >> kLetterBit.v[first]) & 1u; }
inline constexpr uint32_t kStatementLetters = firstLetters(kStatements);
extern const uint32_t kCommandLetters;

}  // namespace interp

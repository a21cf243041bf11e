#pragma once
// The statement table, the command table with every command's syntax
// program, the keyword lists, and the handler table.
#include <cstdint>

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
// The routine of each statement, by its value (control_flow.cpp).
using StatementRoutine = bool (*)(Interpreter&);
extern const StatementRoutine kStatementRoutines[];
inline StatementRoutine statementRoutine(Statement st) { return kStatementRoutines[static_cast<uint16_t>(st)]; }
inline constexpr KeywordEntry kEnd[] = {{"END", 0}, {"", 0}};
inline constexpr KeywordEntry kThen[] = {{"THEN", 0}, {"", 0}};

// The 76 commands, in table order; each value indexes kCommandPrograms.
extern const KeywordEntry kCommands[];
extern const uint8_t* const kCommandPrograms[];

// Internal programs: IF's string form (its numeric form, NUM NUMREL NUM
// KEYWORD(THEN) CALL, is written out in if_statement.cpp) and one SETMOUSE region.
extern const uint8_t kIfString[];
extern const uint8_t kMouseRegion[];
extern const uint8_t kButtonEntry[];
extern const KeywordEntry kIgnore[];  // a menu item's target
extern const KeywordEntry kSeparator[];
extern const KeywordEntry kEndPopup[];

// Keyword lists named by the KEYWORD operation's reference.
extern const KeywordEntry* const kKeywordLists[];
inline const KeywordEntry* keywordList(uint16_t id) { return kKeywordLists[id]; }
// The handler named by a CALL reference; nullptr for the internal programs.
extern const Handler kHandlers[];
inline Handler handler(uint16_t id) { return kHandlers[id]; }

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

// The PRESET constants of the six shapes.
enum class Primitive : uint8_t { Chord, Ellipse, Rectangle, RoundRect, Pie, Arc };

}  // namespace interp

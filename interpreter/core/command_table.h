#pragma once
// The statement table, the command table with every command's syntax
// program, the keyword lists, and the handler table.
#include <cstdint>

#include "interpreter/core/keyword_list.h"
#include "interpreter/core/syntax.h"

namespace interp {

// Statements that parse their own arguments, in table order.
enum class Statement : uint16_t { Set, If, SetMouse, SetMenu, SetKeyboard, Button, WaitInput };
extern const Keyword kStatements[];
extern const Keyword kEnd[];   // "END"
extern const Keyword kThen[];  // "THEN"

// The 76 commands, in table order; each value indexes kCommandPrograms.
extern const Keyword kCommands[];
extern const uint8_t* const kCommandPrograms[];

// Internal programs: IF's string form (its numeric form, NUM NUMREL NUM
// KEYWORD(THEN) CALL, is written out in if_statement.cpp) and one SETMOUSE region.
extern const uint8_t kIfString[];
extern const uint8_t kMouseRegion[];
extern const uint8_t kButtonEntry[];
extern const Keyword kIgnore[];     // a menu item's target
extern const Keyword kSeparator[];
extern const Keyword kEndPopup[];

// Keyword lists named by the KEYWORD operation's reference.
extern const Keyword* const kKeywordLists[];
inline const Keyword* keywordList(uint16_t id) { return kKeywordLists[id]; }
// The handler named by a CALL reference; nullptr for the internal programs.
extern const Handler kHandlers[];
inline Handler handler(uint16_t id) { return kHandlers[id]; }

// The first letters a list's names begin with, one bit per letter A..Z (and
// bit 26 for "_"): a name whose letter is not there cannot be in the list.
uint32_t firstLetters(const Keyword* list);
inline bool mayBeInList(uint32_t letters, uint8_t folded) {
  unsigned bit = folded == '_' ? 26u : static_cast<unsigned>(folded - 'A');
  return bit < 27 && ((letters >> bit) & 1u);
}

// The PRESET constants of the six shapes.
enum class Primitive : uint8_t { Chord, Ellipse, Rectangle, RoundRect, Pie, Arc };

}  // namespace interp

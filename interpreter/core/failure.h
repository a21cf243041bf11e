#pragma once
// What a reading or a run gives when it does not succeed: one text of the
// message table and the script position it names. Readers hand it back as
// their result; only the statement loop keeps it, for the error display.
#include <cstddef>
#include <cstdint>

#include "interpreter/core/messages.h"

namespace interp {

// An offset into the script buffer, as wide as a pointer, so that the
// scanning loops move between offsets and pointers without widening.
using Pos = size_t;

// What a "Syntax error" found in place of what it wanted. The message box
// shows the message alone; the static check and standard error say more.
enum class Expected : uint8_t {
  Nothing,
  KnownName,    // a statement or command
  Open,         // "("
  Close,        // ")"
  Comma,        // ","
  Equals,       // SET's "="
  Operand,      // a number, a text or a variable
  Number,       // a number literal or a numeric variable
  Text,         // a string literal or a string variable
  NumericName,  // a numeric variable's name
  StringName,   // a string variable's name, ending in "$"
  Keyword,      // one of an operation's keywords
  Relation,     // =, <>, <, <=, >, >=
  LiteralEnd,   // the closing quote of a literal
};

struct KeywordEntry;

struct Failure {
  Msg text = Msg::None;
  Pos at = 0;
  Expected expected = Expected::Nothing;
  const KeywordEntry* keywords = nullptr;  // Expected::Keyword: the list wanted
  explicit operator bool() const { return text != Msg::None; }
};

}  // namespace interp

/*
 * Turns a failure into words from its message, the kind of thing expected and the script text at
 * its position. The detail is worked out first and may be empty; the full text then joins it to
 * the message. The script is read again at the failure's position, so the buffer must still be the
 * one the failure was found in.
 */
#include "interpreter/core/failure_text.h"

#include "interpreter/core/scanner.h"

namespace interp {
namespace {

// The name standing at p, in capitals as the tables write names.
std::string nameAt(const ScriptBuffer& b, Pos p) {
  std::string name;
  // No length is checked here: the loop ends at the first byte that cannot be in a name, and the
  // caller makes sure p lies inside the script.
  for (const uint8_t* c = b.bytes() + p; isNameChar(*c); ++c) name += static_cast<char>(foldCase(*c));
  return name;
}

std::string keywordsOf(const KeywordEntry* list) {
  std::string s;
  // The list ends at the entry whose key is zero; a null list gives an empty string.
  for (const KeywordEntry* k = list; k && k->key; ++k) s += (s.empty() ? "" : ", ") + std::string(k->keyword.name);
  return s;
}

}  // namespace

std::string failureDetail(const ScriptBuffer& script, const Failure& f) {
  // A failure at or past the end of the script gets an empty name, which selects the wording
  // without one below.
  const std::string name = f.at < script.size() ? nameAt(script, f.at) : std::string();
  if (f.text == Msg::LabelNotFound) return name.empty() ? "no label is named there" : "no label is named " + name;
  if (f.text != Msg::SyntaxError) return {};
  switch (f.expected) {
    case Expected::Nothing: return {};
    case Expected::KnownName: return name.empty() ? "a statement or command was expected" : "unknown command " + name;
    case Expected::Open: return "\"(\" was expected";
    case Expected::Close: return "\")\" was expected";
    case Expected::Comma: return "\",\" was expected";
    case Expected::Equals: return "\"=\" was expected";
    case Expected::Operand: return "a value was expected";
    case Expected::Number: return "a number or a numeric variable was expected";
    case Expected::Text: return "a text or a string variable was expected";
    case Expected::NumericName: return "a numeric variable's name was expected";
    case Expected::StringName: return "a string variable (a name ending in \"$\") was expected";
    case Expected::Keyword: return "one of " + keywordsOf(f.keywords) + " was expected";
    case Expected::Relation: return "a relation (=, <>, <, <=, >, >=) was expected";
    case Expected::LiteralEnd: return "the literal has no closing quote";
  }
  return {};
}

std::string failureText(const ScriptBuffer& script, const Failure& f) {
  const std::string detail = failureDetail(script, f);
  return std::string(messageText(f.text)) + (detail.empty() ? "" : ": " + detail);
}

}  // namespace interp

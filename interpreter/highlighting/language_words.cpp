/*
 * Builds the word lists the syntax files need out of the interpreter's own tables: statements and
 * commands are copied in table order, while argument keywords pass through a set that sorts them
 * and merges repeats, and lose the names already in the other two lists.
 */
#include "interpreter/highlighting/language_words.h"

#include <algorithm>
#include <set>

#include "interpreter/core/command_table.h"

namespace highlighting {
namespace {

void addList(std::set<std::string>& into, const interp::KeywordEntry* list) {
  for (const interp::KeywordEntry* k = list; k->key; ++k) into.insert(k->keyword.name);
}

}  // namespace

LanguageWords languageWords() {
  LanguageWords w;
  w.statements.push_back("END");  // read by the statement loop before the table
  for (const interp::KeywordEntry* k = interp::kStatements; k->key; ++k) w.statements.push_back(k->keyword.name);
  for (const interp::Command& c : interp::kCommandTable) w.commands.push_back(c.name);

  // The keywords of the commands' arguments, and those the statements read themselves.
  std::set<std::string> keywords;
  // A program has no length, so the walk stops at its Call operation, which must therefore be
  // present.
  for (const interp::Command& c : interp::kCommandTable)
    for (const interp::SyntaxOp* op = c.program.ops; op->op != interp::Op::Call; ++op)
      if (op->op == interp::Op::Keyword) addList(keywords, op->keywords);
  for (const interp::KeywordEntry* list : {interp::kThen, interp::kIgnore, interp::kSeparator, interp::kEndPopup})
    addList(keywords, list);
  // This needs both lists complete.
  for (const std::string& name : w.statements) keywords.erase(name);
  for (const std::string& name : w.commands) keywords.erase(name);
  w.keywords.assign(keywords.begin(), keywords.end());
  return w;
}

}  // namespace highlighting

#pragma once
// The one reader of the language. Reading what stands at a script position
// gives its record: a label, the end, a statement with its own syntax, or a
// command read by its syntax program. Reading runs nothing; the only things
// it does are those the language does while it reads: a variable named for
// the first time is made (in the order the names stand), and a literal's
// closing quote becomes a zero byte. Each failure is the one the language
// gives at that place, handed back with the position it names.
//
// The statement loop reads with the interpreter's own tables and runs what
// it read; the static check reads whole scripts the same way with tables of
// its own, running nothing.
#include <cstdint>

#include "interpreter/core/command_table.h"
#include "interpreter/core/labels.h"
#include "interpreter/core/record.h"
#include "interpreter/core/scanner.h"
#include "interpreter/core/variables.h"

namespace interp {

class Reader {
 public:
  // A reading of `script` with these labels and variables; a failure is
  // handed back in `failed`.
  Reader(ScriptBuffer& script, const Labels& labels, Variables& vars, Failure& failed)
      : s_(script, failed), labels_(labels), vars_(vars) {}

  // What stands at `at`, read into `record` (which is cleared first). False
  // with the failure in `failed`; a BUTTON list comes back read up to a
  // failure, which its record keeps in `after`.
  bool statement(Pos at, Record& record);

  // The event lists as their inputs read them again: the list's "(", then
  // the entries one after another, each followed by "," when more follow.
  // `more` is false after the last entry and for an empty list.
  // `list` is the kind of the list's record (SetMouse, SetKeyboard, Button,
  // SetMenu). Menu items are not separated by commas: the last is the one
  // whose ENDPOPUP ends the list.
  bool openList(Pos& p, bool& more);
  bool entry(RecordKind list, Pos& p, ListEntry& e);
  bool afterEntry(RecordKind list, const ListEntry& e, Pos& p, bool& more);

  // A syntax program from p into `operands`; on success p is after the
  // arguments and the blanks that follow them.
  bool program(const SyntaxProgram& program, Pos& p, Operands& operands);

  // The operand readers the kinds of operation are made of (operand_kinds.cpp).
  Scanner& scanner() { return s_; }
  bool number(Pos& p, NumberSource& n);
  bool text(Pos& p, TextSource& t);
  bool numericVariable(Pos& p, uint16_t*& value) { return vars_.numeric(s_, p, value); }
  bool stringVariable(Pos& p, StringVariable*& var) { return vars_.string(s_, p, var); }
  bool label(Pos& p, Operand& o);

 private:
  bool wanted(Expected what);
  bool statementAt(Pos at, Record& r);
  bool set(Pos p, Record& r);
  bool ifStatement(Pos p, Record& r);
  bool waitInput(Pos p, Record& r);
  bool list(Pos p, Record& r);
  bool nextEntry(Pos& p, bool& more);
  bool region(Pos& p, ListEntry& e);
  bool button(Pos& p, ListEntry& e);
  bool key(Pos& p, ListEntry& e);
  bool menuItem(Pos& p, ListEntry& e);
  bool command(const Command& c, Pos afterName, Record& r);

  Scanner s_;
  const Labels& labels_;
  Variables& vars_;
};

}  // namespace interp

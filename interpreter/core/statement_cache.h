#pragma once
// The decoded-statement cache. The script text does not change once the
// label pass has zero-terminated its literals, so what the statement at a
// position means can be read once and kept: which statement or command,
// where each operand comes from (a literal, or a variable already found),
// where a jump goes and where the position moves on. A record is made only
// after its statement ran without error the usual way, so variables are
// created, and every error reported, by the one scanning path; a record
// whose run would fail or meet anything unusual hands the statement back
// to that path.
#include <cstdint>
#include <memory>
#include <vector>

#include "interpreter/core/scanner.h"
#include "interpreter/core/syntax.h"

namespace interp {

class Interpreter;
struct Command;

// A numeric operand: a numeric variable's value (entries never move), or a
// number literal's. Once the record has its place in the cache, `at` points
// at either, so reading is one load.
struct NumberSource {
  const uint16_t* at = nullptr;  // a variable, or nullptr for the literal until pinned
  uint16_t literal = 0;
  uint16_t value() const { return *at; }
  void pin() {
    if (!at) at = &literal;
  }
};

// A string operand: a literal's text in the script, or a string variable by
// its index (good while the string generation holds).
struct TextSource {
  const char* literal = nullptr;  // nullptr: the variable
  uint16_t length = 0;
  uint16_t variable = 0;
};

// One command argument, as the syntax operation `op` would write it.
struct ArgSource {
  Op op = Op::Call;
  uint16_t constant = 0;  // NumVar, StrVar: the index; Label, relations, Keyword, Preset: the value
  NumberSource number[3];  // Num: [0]; Point: x, y; Color: r, g, b
  TextSource text;         // Str
};

struct DecodedStatement {
  enum class Kind : uint8_t {
    Uncached,  // run the usual way every time (event lists, WAITINPUT, ...)
    Label,
    SetNumber,  // a copy; then the four operators, each in a kind of its own
    Add,
    Subtract,
    Multiply,
    Divide,
    SetText,
    IfNumber,
    IfText,
    Goto,
    Gosub,
    Return,
    Command,
    WaitInput,  // its routine reads its argument again; the run stops after it
  };
  Kind kind = Kind::Uncached;
  bool concatenates = false;  // a string SET with "+"
  Relation relation = Relation::Equal;
  bool namesStrings = false;  // valid only while the string generation is `generation`
  uint32_t generation = 0;
  Pos next = 0;   // the position after a successful run (the jump target of GOTO and GOSUB)
  Pos other = 0;  // IF: where a false condition goes; GOSUB: its return position; a command: its start
  uint16_t* number = nullptr;  // SET's numeric target
  uint16_t text = 0;           // SET's string target
  NumberSource a, b;
  TextSource textA, textB;
  const Command* command = nullptr;
  std::vector<ArgSource> args;
  // The records at `next` and `other`, noted by the statement loop the first
  // time it goes on to them (a record keeps its address, and its position,
  // until the cache forgets all of them), so that going on is one load.
  mutable const DecodedStatement* atNext = nullptr;
  mutable const DecodedStatement* atOther = nullptr;

  // Points each literal operand at its value, once the record is in place.
  void pinLiterals();
};

// An event list as its input reads it again: SETMOUSE's regions or
// SETKEYBOARD's keys, each with the label it jumps to. Values, the
// coordinate mode and string variables' texts are taken when the input
// arrives, as the reading from the text does.
struct DecodedRegion {
  NumberSource left, top, right, bottom;  // before the METRIC conversion
  uint16_t label = 0;
  uint16_t x = 0, y = 0;  // the numeric variables given the click
};
struct DecodedKey {
  bool isText = false;
  TextSource text;
  NumberSource code;
  uint16_t label = 0;
};
struct DecodedList {
  Pos at = 0;           // the list's position in the script
  bool usable = false;  // false: read from the text every time
  bool namesStrings = false;
  uint32_t generation = 0;
  std::vector<DecodedRegion> regions;
  std::vector<DecodedKey> keys;
  void pinLiterals();
};
enum class EventList : uint8_t { Mouse, Keys };

class StatementCache {
 public:
  // One slot for each position of a buffer of `size` positions, all empty,
  // for the text as it is at `textVersion` (Scanner::changes).
  void prepare(size_t size, uint32_t textVersion) {
    slots_.clear();
    slots_.resize(size);
    for (std::unique_ptr<DecodedList>& l : lists_) l.reset();
    textVersion_ = textVersion;
  }
  uint32_t textVersion() const { return textVersion_; }
  // Every record goes when the text has changed since they were made.
  void forgetIfChanged(uint32_t textVersion) {
    if (textVersion != textVersion_) prepare(slots_.size(), textVersion);
  }
  // The event list decoded from `at`, or none yet.
  const DecodedList* list(EventList which, Pos at) const {
    const std::unique_ptr<DecodedList>& l = lists_[static_cast<size_t>(which)];
    return l && l->at == at ? l.get() : nullptr;
  }
  void rememberList(EventList which, DecodedList list);
  const DecodedStatement* at(Pos p) const { return p < slots_.size() ? slots_[p].get() : nullptr; }
  // The slots themselves, for the statement loop: [0, size()).
  const std::unique_ptr<DecodedStatement>* records() const { return slots_.data(); }
  size_t size() const { return slots_.size(); }
  // Keeps (or replaces) the record of the statement starting at p.
  void remember(Pos p, DecodedStatement d);

 private:
  std::vector<std::unique_ptr<DecodedStatement>> slots_;  // by position
  std::unique_ptr<DecodedList> lists_[2];                 // by EventList
  uint32_t textVersion_ = 0;
};

// Decoding a statement that has just run without error. A label's record
// moves on to `next`; a statement's or command's starts reading after its
// name. What cannot be cached comes back as Kind::Uncached. The error record
// is left as it was.
DecodedStatement decodeLabel(Pos next);
DecodedStatement decodeStatement(Interpreter& in, uint16_t statement, Pos afterName);
DecodedStatement decodeCommand(Interpreter& in, uint16_t command, Pos start, Pos afterName);
// An event list from its position, read as its input reads it (an unusable
// one when that does not succeed).
DecodedList decodeList(Interpreter& in, EventList which, Pos at);

}  // namespace interp

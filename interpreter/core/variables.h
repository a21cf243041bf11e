#pragma once
// Numeric and string variables. Both tables keep the script position of the
// name's first mention and are searched linearly, comparing names in place
// in the script text.
//
// Every variable keeps its place in memory for the whole run, so what a
// reading found (a record of the statement cache, an argument) stays good:
// numeric variables are never removed; a string variable is one per name,
// and FREEVAR or FREEVARALL only take it out of the table. A later reading
// of its name puts it back, empty and last, exactly as a new one would be
// made; a record that names it does the same when it runs (`revive`).
#include <cstdint>
#include <memory>
#include <vector>

#include "interpreter/core/scanner.h"

namespace interp {

class Variables;

class StringVariable {
 public:
  const char* text() const { return block_ ? block_.get() : ""; }  // zero-terminated
  const char* liveText() const { return block_.get(); }            // the same, in the table
  uint16_t length() const { return static_cast<uint16_t>(size_ - 1); }
  // In the table: not removed since it was last made.
  bool live() const { return block_ != nullptr; }
  char* mutableText() { return block_.get(); }  // the same length only

 private:
  friend class Variables;
  uint64_t key_ = 0;  // NameKey::packed, of the name without its "$"
  Pos name_ = 0;
  std::unique_ptr<char[]> block_;  // zero-terminated; none while out of the table
  uint32_t size_ = 1;              // length + 1: what the storage bound counts
  uint32_t capacity_ = 0;          // the block's size, at least size_
};

class Variables {
 public:
  static constexpr size_t kMaxNumeric = 500;
  static constexpr size_t kMaxString = 500;
  // The bound of all string values together (each counts its length + 1).
  static constexpr uint32_t kStringStorage = 48 * 1024;

  Variables() : numeric_(new Numeric[kMaxNumeric]) {}

  // Find or create, the position moving past the name; failures as the
  // language defines them ("Syntax error", "Too many ... variables"). The
  // forms with a key take the key of the name at p, read by the caller.
  bool numeric(Scanner& s, Pos& p, uint16_t*& value) { return numeric(s, p, s.nameKey(p), value); }
  bool numeric(Scanner& s, Pos& p, NameKey name, uint16_t*& value) {
    Numeric* v = s.findName(numeric_.get(), numericCount_, name, p);
    if (!v && !(v = createNumeric(s, p, name))) return false;
    value = &v->value;
    p += name.length;
    return true;
  }
  bool string(Scanner& s, Pos& p, StringVariable*& var) { return string(s, p, s.nameKey(p), var); }
  bool string(Scanner& s, Pos& p, NameKey stem, StringVariable*& var);

  // A variable a record names, out of the table since the record was read:
  // made again as the reading would make it. False where that reading
  // would fail, which then has to say how.
  bool revive(StringVariable& v) { return v.live() || makeLive(v); }

  // Replaces a string variable's value with a, then b; either may be the
  // variable's own text. False when the storage bound would be passed.
  bool store(StringVariable& v, const char* a, size_t lengthA, const char* b = "", size_t lengthB = 0);

  // FREEVAR: out of the table, the later entries moving down.
  void free(StringVariable& v);
  void freeAll();

  // The tables in their order.
  size_t numericCount() const { return numericCount_; }
  uint16_t numericValue(size_t i) const { return numeric_[i].value; }
  size_t stringCount() const { return table_.size(); }
  const StringVariable& stringAt(size_t i) const { return *table_[i]; }
  uint32_t stringBytes() const { return used_; }

 private:
  // Each entry keeps the key of its name, so that a lookup reads the
  // script's name once and passes over most entries on one comparison.
  struct Numeric {
    uint64_t key;  // NameKey::packed
    Pos name;
    uint16_t value;
  };
  // A string name as the lookup searches it.
  struct StringName {
    uint64_t key;
    Pos name;
    StringVariable* variable;
  };
  // A new entry for the name at p, or nullptr after recording the failure.
  Numeric* createNumeric(Scanner& s, Pos p, NameKey name);
  bool makeLive(StringVariable& v);

  std::unique_ptr<Numeric[]> numeric_;  // never moves
  size_t numericCount_ = 0;
  std::vector<std::unique_ptr<StringVariable>> strings_;  // one for each name read, never moved or freed
  std::vector<StringName> names_;                         // their names, in the order first read
  std::vector<StringVariable*> table_;                    // those in the table, in the order made
  uint32_t used_ = 0;
};

}  // namespace interp

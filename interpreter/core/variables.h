#pragma once
// Numeric and string variables. Both tables keep the script position of the
// name's first mention and are searched linearly, comparing names in place
// in the script text. String values live in blocks of their own, so a text
// handed to a handler stays put while other variables come and go.
#include <cstdint>
#include <memory>
#include <vector>

#include "interpreter/core/scanner.h"

namespace interp {

class Variables {
 public:
  static constexpr size_t kMaxNumeric = 500;
  static constexpr size_t kMaxString = 500;
  // The bound of all string values together (each counts its length + 1).
  static constexpr uint32_t kStringStorage = 48 * 1024;

  // Reserved in full, so numeric entries never move: a value's address
  // stays good while a statement creates other variables.
  Variables() {
    numeric_.reserve(kMaxNumeric);
    strings_.reserve(kMaxString);
  }

  // Find or create, the position moving past the name; failures as the
  // language defines them ("Syntax error", "Too many ... variables"). The
  // forms with a key take the key of the name at p, read by the caller.
  bool numericVariable(Scanner& s, Pos& p, uint16_t& index) { return numericVariable(s, p, s.nameKey(p), index); }
  bool numericVariable(Scanner& s, Pos& p, NameKey name, uint16_t& index) {
    const Numeric* v = findOrCreateNumeric(s, p, name);
    if (!v) return false;
    index = static_cast<uint16_t>(v - numeric_.data());
    p += name.length;
    return true;
  }
  // The same, yielding the value itself: what SET assigns to.
  uint16_t* numericValue(Scanner& s, Pos& p, NameKey name) {
    Numeric* v = findOrCreateNumeric(s, p, name);
    if (!v) return nullptr;
    p += name.length;
    return &v->value;
  }
  bool stringVariable(Scanner& s, Pos& p, uint16_t& index) { return stringVariable(s, p, s.nameKey(p), index); }
  bool stringVariable(Scanner& s, Pos& p, NameKey stem, uint16_t& index);

  // A numeric operand: a number literal, or else a numeric variable's value
  // (found, or created with 0). Always inline: it is the operand of nearly
  // every SET and IF, and a call costs as much as the reading.
  [[gnu::always_inline]] bool numericOperand(Scanner& s, Pos& p, uint16_t& value) {
    if (isDigit(s.at(p))) return s.number(p, value);
    const NameKey name = s.nameKey(p);
    const Numeric* v = findOrCreateNumeric(s, p, name);
    if (!v) return false;
    value = v->value;
    p += name.length;
    return true;
  }

  // Lookups that create nothing and record no failure: what the statement
  // cache resolves a name with, once the statement has run and made it.
  bool findNumeric(const Scanner& s, Pos p, NameKey name, uint16_t& index) const {
    const Numeric* v = s.findName(numeric_.data(), numeric_.size(), name, p);
    if (v) index = static_cast<uint16_t>(v - numeric_.data());
    return v != nullptr;
  }
  bool findString(const Scanner& s, Pos p, NameKey stem, uint16_t& index) const {
    if (s.at(p + stem.length) != '$') return false;
    const String* v = s.findName(strings_.data(), strings_.size(), stem, p);
    if (v) index = static_cast<uint16_t>(v - strings_.data());
    return v != nullptr;
  }
  // Changes whenever string entries go (FREEVAR, FREEVARALL), so that a
  // string variable's index, once resolved, can be checked to still hold.
  uint32_t stringGeneration() const { return stringGeneration_; }

  uint16_t& value(uint16_t index) { return numeric_[index].value; }
  const char* text(uint16_t index) const { return strings_[index].block.get(); }
  char* mutableText(uint16_t index) { return strings_[index].block.get(); }  // same length only
  uint16_t length(uint16_t index) const { return static_cast<uint16_t>(strings_[index].size - 1); }

  // Replaces a string variable's value; the text may be the variable's own.
  // False when the storage bound would be passed.
  bool store(uint16_t index, const char* text, size_t length);
  bool store2(uint16_t index, const char* a, size_t lengthA, const char* b, size_t lengthB);
  // Room for a value of this length right now?
  bool fits(uint16_t index, size_t length) const;

  // FREEVAR: the entry is removed, later entries move down.
  void freeString(uint16_t index);
  void freeAllStrings();

  size_t numericCount() const { return numeric_.size(); }
  size_t stringCount() const { return strings_.size(); }
  uint32_t stringBytes() const { return used_; }

 private:
  // Each entry keeps the key of its name, so that a lookup reads the
  // script's name once and passes over most entries on one comparison.
  struct Numeric {
    uint64_t key;  // NameKey::packed
    Pos name;
    uint16_t value;
  };
  struct String {
    uint64_t key;  // NameKey::packed, of the name without its "$"
    Pos name;
    std::unique_ptr<char[]> block;  // zero-terminated
    uint32_t size;                  // length + 1: what the storage bound counts
    uint32_t capacity;              // the block's size, at least `size`
  };
  Numeric* findOrCreateNumeric(Scanner& s, Pos p, NameKey name) {
    Numeric* v = s.findName(numeric_.data(), numeric_.size(), name, p);
    return v ? v : createNumeric(s, p, name);
  }
  // A new entry for the name at p, or nullptr after recording the failure.
  Numeric* createNumeric(Scanner& s, Pos p, NameKey name);

  std::vector<Numeric> numeric_;
  std::vector<String> strings_;
  uint32_t used_ = 0;
  uint32_t stringGeneration_ = 0;
};

}  // namespace interp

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

  Variables() {
    numeric_.reserve(kMaxNumeric);
    strings_.reserve(kMaxString);
  }

  // Find or create, the position moving past the name; failures as the
  // language defines them ("Syntax error", "Too many ... variables").
  bool numericVariable(Scanner& s, Pos& p, uint16_t& index);
  bool stringVariable(Scanner& s, Pos& p, uint16_t& index);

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
  struct Numeric {
    Pos name;
    uint16_t value;
    uint8_t first;  // the name's first character, folded: most entries are passed over on it
  };
  struct String {
    Pos name;
    std::unique_ptr<char[]> block;  // zero-terminated
    uint32_t size;                  // length + 1
  };
  bool replace(uint16_t index, std::unique_ptr<char[]> block, uint32_t size);

  std::vector<Numeric> numeric_;
  std::vector<String> strings_;
  uint32_t used_ = 0;
};

}  // namespace interp

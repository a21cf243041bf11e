#include "interpreter/core/variables.h"

#include <cstring>

namespace interp {

bool Variables::numericVariable(Scanner& s, Pos& p, uint16_t& index) {
  const uint8_t first = kNameFold.v[s.at(p)];
  if (first) {
    for (size_t i = 0; i < numeric_.size(); ++i) {
      if (numeric_[i].first != first) continue;
      if (uint32_t n = s.nameLength(numeric_[i].name, p)) {
        index = static_cast<uint16_t>(i);
        p += n;
        return true;
      }
    }
  }
  if (!isNameStart(s.at(p))) return s.fail(Msg::SyntaxError, p);
  if (numeric_.size() >= kMaxNumeric) return s.fail(Msg::TooManyNumericVariables, p);
  numeric_.push_back({p, 0, first});
  index = static_cast<uint16_t>(numeric_.size() - 1);
  p = s.skipName(p);
  return true;
}

bool Variables::stringVariable(Scanner& s, Pos& p, uint16_t& index) {
  const uint8_t first = s.at(p);
  Pos end = p;
  bool hasDollar = s.stringVariableName(end);
  if (hasDollar) {
    for (size_t i = 0; i < strings_.size(); ++i) {
      Pos n = strings_[i].name;
      if (foldCase(s.at(n)) == foldCase(first) && s.sameStringName(n, p)) {
        index = static_cast<uint16_t>(i);
        p = end;
        return true;
      }
    }
  }
  if (!hasDollar) return s.fail(Msg::SyntaxError, p);
  if (strings_.size() >= kMaxString || used_ + 1 > kStringStorage) return s.fail(Msg::TooManyStringVariables, p);
  auto block = std::make_unique<char[]>(1);
  block[0] = 0;
  strings_.push_back({p, std::move(block), 1});
  used_ += 1;
  index = static_cast<uint16_t>(strings_.size() - 1);
  p = end;
  return true;
}

bool Variables::fits(uint16_t index, size_t length) const {
  if (length >= 0xFFFF) return false;  // a value's size is a 16-bit count
  uint64_t after = static_cast<uint64_t>(used_) - strings_[index].size + length + 1;
  return after <= kStringStorage;
}

bool Variables::replace(uint16_t index, std::unique_ptr<char[]> block, uint32_t size) {
  String& v = strings_[index];
  used_ = used_ - v.size + size;
  v.block = std::move(block);
  v.size = size;
  return true;
}

bool Variables::store(uint16_t index, const char* text, size_t length) {
  if (!fits(index, length)) return false;
  auto block = std::make_unique<char[]>(length + 1);
  std::memcpy(block.get(), text, length);
  block[length] = 0;
  return replace(index, std::move(block), static_cast<uint32_t>(length + 1));
}

bool Variables::store2(uint16_t index, const char* a, size_t lengthA, const char* b, size_t lengthB) {
  size_t length = lengthA + lengthB;
  if (!fits(index, length)) return false;
  auto block = std::make_unique<char[]>(length + 1);
  std::memcpy(block.get(), a, lengthA);
  std::memcpy(block.get() + lengthA, b, lengthB);
  block[length] = 0;
  return replace(index, std::move(block), static_cast<uint32_t>(length + 1));
}

void Variables::freeString(uint16_t index) {
  used_ -= strings_[index].size;
  strings_.erase(strings_.begin() + index);
}

void Variables::freeAllStrings() {
  strings_.clear();
  used_ = 0;
}

}  // namespace interp

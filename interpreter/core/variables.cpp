#include "interpreter/core/variables.h"

#include <cstring>

namespace interp {

Variables::Numeric* Variables::createNumeric(Scanner& s, Pos p, NameKey name) {
  Msg refused = Msg::None;
  if (!isNameStart(s.at(p))) refused = Msg::SyntaxError;
  else if (numeric_.size() >= kMaxNumeric) refused = Msg::TooManyNumericVariables;
  if (refused != Msg::None) {
    s.fail(refused, p);
    return nullptr;
  }
  return &numeric_.emplace_back(Numeric{name.packed, p, 0});
}

bool Variables::stringVariable(Scanner& s, Pos& p, NameKey stem, uint16_t& index) {
  // Every entry's stem is followed by its "$", so equal stems are equal names.
  const Pos end = p + stem.length;
  if (s.at(end) != '$') return s.fail(Msg::SyntaxError, p);
  if (const String* found = s.findName(strings_.data(), strings_.size(), stem, p)) {
    index = static_cast<uint16_t>(found - strings_.data());
    p = end + 1;
    return true;
  }
  if (strings_.size() >= kMaxString || used_ + 1 > kStringStorage) return s.fail(Msg::TooManyStringVariables, p);
  auto block = std::make_unique<char[]>(1);
  block[0] = 0;
  strings_.push_back({stem.packed, p, std::move(block), 1});
  used_ += 1;
  index = static_cast<uint16_t>(strings_.size() - 1);
  p = end + 1;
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

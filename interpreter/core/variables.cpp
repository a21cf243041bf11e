#include "interpreter/core/variables.h"

#include <algorithm>
#include <cstring>

namespace interp {
namespace {

// memmove for the short texts most values are: every byte is read before
// any is written, so the ranges may overlap; longer ones go to memmove.
void moveText(char* to, const char* from, size_t n) {
  if (n > 16) {
    std::memmove(to, from, n);
  } else if (n >= 8) {
    uint64_t head, tail;  // two words that overlap when n < 16
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n > 0) {
    const char first = from[0], middle = from[n / 2], last = from[n - 1];
    to[0] = first;
    to[n / 2] = middle;
    to[n - 1] = last;
  }
}

}  // namespace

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
  strings_.push_back({stem.packed, p, std::move(block), 1, 1});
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

bool Variables::store(uint16_t index, const char* text, size_t length) { return store2(index, text, length, "", 0); }

bool Variables::store2(uint16_t index, const char* a, size_t lengthA, const char* b, size_t lengthB) {
  const size_t length = lengthA + lengthB;
  if (!fits(index, length)) return false;
  String& v = strings_[index];
  const uint32_t size = static_cast<uint32_t>(length + 1);
  char* old = v.block.get();
  const auto inOld = [&](const char* t, size_t n) {
    const auto at = reinterpret_cast<uintptr_t>(t), first = reinterpret_cast<uintptr_t>(old);
    return n != 0 && at < first + v.capacity && at + n > first;
  };
  // The old block is written in place when it is big enough (and not far
  // too big), and the copies cannot overwrite what is still to be read: the
  // first operand may be the value itself (A$ = A$ + B$ appends in place),
  // or anything when it is the only one.
  const bool inPlace = size <= v.capacity && v.capacity <= 4 * size + 64 && !inOld(b, lengthB) &&
                       (a == old || lengthB == 0 || !inOld(a, lengthA));
  if (inPlace) {
    moveText(old, a, lengthA);
    moveText(old + lengthA, b, lengthB);
    old[length] = 0;
  } else {
    // Growing doubles the room, so a value built up by appending is copied
    // a bounded number of times.
    const uint32_t capacity = size > v.capacity ? std::max(size, std::min<uint32_t>(2 * v.capacity, 0x10000)) : size;
    auto block = std::make_unique<char[]>(capacity);
    std::memcpy(block.get(), a, lengthA);
    std::memcpy(block.get() + lengthA, b, lengthB);
    block[length] = 0;
    v.block = std::move(block);
    v.capacity = capacity;
  }
  used_ = used_ - v.size + size;
  v.size = size;
  return true;
}

void Variables::freeString(uint16_t index) {
  used_ -= strings_[index].size;
  strings_.erase(strings_.begin() + index);
  ++stringGeneration_;
}

void Variables::freeAllStrings() {
  strings_.clear();
  used_ = 0;
  ++stringGeneration_;
}

}  // namespace interp

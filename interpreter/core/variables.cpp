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
  else if (numericCount_ >= kMaxNumeric) refused = Msg::TooManyNumericVariables;
  if (refused != Msg::None) {
    s.fail(refused, p, Expected::NumericName);
    return nullptr;
  }
  Numeric& v = numeric_[numericCount_++];
  v = Numeric{name.packed, p, 0};
  return &v;
}

bool Variables::makeLive(StringVariable& v) {
  if (table_.size() >= kMaxString || used_ + 1 > kStringStorage) return false;
  v.block_ = std::make_unique<char[]>(1);
  v.block_[0] = 0;
  v.size_ = v.capacity_ = 1;
  used_ += 1;
  table_.push_back(&v);
  return true;
}

bool Variables::string(Scanner& s, Pos& p, NameKey stem, StringVariable*& var) {
  // Every name's stem is followed by its "$", so equal stems are equal names.
  const Pos end = p + stem.length;
  if (s.at(end) != '$') return s.fail(Msg::SyntaxError, p, Expected::StringName);
  StringVariable* v = nullptr;
  if (const StringName* found = s.findName(names_.data(), names_.size(), stem, p)) {
    v = found->variable;
  } else {
    if (table_.size() >= kMaxString || used_ + 1 > kStringStorage) return s.fail(Msg::TooManyStringVariables, p);
    v = strings_.emplace_back(std::make_unique<StringVariable>()).get();
    v->key_ = stem.packed;
    v->name_ = p;
    names_.push_back({stem.packed, p, v});
  }
  if (!revive(*v)) return s.fail(Msg::TooManyStringVariables, p);
  var = v;
  p = end + 1;
  return true;
}

bool Variables::store(StringVariable& v, const char* a, size_t lengthA, const char* b, size_t lengthB) {
  const size_t length = lengthA + lengthB;
  // A value's size is a 16-bit count; the old value does not count against its new one.
  if (length >= 0xFFFF || static_cast<uint64_t>(used_) - v.size_ + length + 1 > kStringStorage) return false;
  const uint32_t size = static_cast<uint32_t>(length + 1);
  char* old = v.block_.get();
  const auto inOld = [&](const char* t, size_t n) {
    const auto at = reinterpret_cast<uintptr_t>(t), first = reinterpret_cast<uintptr_t>(old);
    return n != 0 && at < first + v.capacity_ && at + n > first;
  };
  // The old block is written in place when it is big enough (and not far
  // too big), and the copies cannot overwrite what is still to be read: the
  // first operand may be the value itself (A$ = A$ + B$ appends in place),
  // or anything when it is the only one.
  const bool inPlace = size <= v.capacity_ && v.capacity_ <= 4 * size + 64 && !inOld(b, lengthB) &&
                       (a == old || lengthB == 0 || !inOld(a, lengthA));
  if (inPlace) {
    moveText(old, a, lengthA);
    moveText(old + lengthA, b, lengthB);
    old[length] = 0;
  } else {
    // Growing doubles the room, so a value built up by appending is copied
    // a bounded number of times.
    const uint32_t capacity =
        size > v.capacity_ ? std::max(size, std::min<uint32_t>(2 * v.capacity_, 0x10000)) : size;
    auto block = std::make_unique<char[]>(capacity);
    if (lengthA) std::memcpy(block.get(), a, lengthA);
    if (lengthB) std::memcpy(block.get() + lengthA, b, lengthB);
    block[length] = 0;
    v.block_ = std::move(block);
    v.capacity_ = capacity;
  }
  used_ = used_ - v.size_ + size;
  v.size_ = size;
  return true;
}

void Variables::free(StringVariable& v) {
  if (!v.live()) return;
  used_ -= v.size_;
  v.block_.reset();
  v.size_ = 1;
  v.capacity_ = 0;
  table_.erase(std::find(table_.begin(), table_.end(), &v));
}

void Variables::freeAll() {
  for (StringVariable* v : table_) {
    v->block_.reset();
    v->size_ = 1;
    v->capacity_ = 0;
  }
  table_.clear();
  used_ = 0;
}

}  // namespace interp

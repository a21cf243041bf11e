#pragma once
// The language's one conversion between digits and numbers, shared by
// number literals, VAL, STR and DRAWNUMBER.
#include <cstddef>
#include <cstdint>
#include <string>

namespace interp {

// Converted from the last digit towards the first, with every product, sum
// and place value checked in 16 bits, a run of digits is a number exactly
// when it has at most five digits and a value of at most 65535 (the place
// value passes 65535 at the sixth digit, and every product is part of the
// sum); so even 000001 is too large. The plain left-to-right sum with these
// two tests gives the same answers. `sum` may have wrapped past nine digits.
constexpr bool isNumber(size_t count, uint32_t sum) { return count >= 1 && count <= 5 && sum <= 0xFFFF; }

// Every byte of the count must be a digit.
inline bool digitsToNumber(const uint8_t* first, size_t count, uint16_t& value) {
  if (count > 5) return false;
  uint32_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum = sum * 10 + static_cast<uint32_t>(first[i] - '0');
  if (!isNumber(count, sum)) return false;
  value = static_cast<uint16_t>(sum);
  return true;
}

// n in a five-digit field with up to four leading zeros dropped: "0", "65535".
std::string numberToText(uint16_t n);

}  // namespace interp

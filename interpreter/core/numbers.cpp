#include "interpreter/core/numbers.h"

namespace interp {

bool digitsToNumber(const uint8_t* first, size_t count, uint16_t& value) {
  // Checking every step from the right fails exactly when there are six or
  // more digits (the place value passes 65535) or the value passes 65535
  // (every product is part of the sum), so the plain left-to-right sum with
  // those two tests gives the same answers.
  if (count == 0 || count > 5) return false;
  uint32_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum = sum * 10 + static_cast<uint32_t>(first[i] - '0');
  if (sum > 0xFFFF) return false;
  value = static_cast<uint16_t>(sum);
  return true;
}

std::string numberToText(uint16_t n) {
  static constexpr uint16_t kPlaces[] = {10000, 1000, 100, 10, 1};
  char field[5];
  for (int i = 0; i < 5; ++i) {
    field[i] = static_cast<char>('0' + n / kPlaces[i]);
    n %= kPlaces[i];
  }
  int start = 0;
  while (start < 4 && field[start] == '0') ++start;
  return std::string(field + start, field + 5);
}

}  // namespace interp

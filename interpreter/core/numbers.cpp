#include "interpreter/core/numbers.h"

namespace interp {

bool digitsToNumber(const uint8_t* first, size_t count, uint16_t& value) {
  uint32_t sum = 0, place = 1;
  for (size_t i = count; i > 0; --i) {
    if (i != count) {
      place *= 10;
      if (place > 0xFFFF) return false;
    }
    uint32_t product = static_cast<uint32_t>(first[i - 1] - '0') * place;
    sum += product;
    if (product > 0xFFFF || sum > 0xFFFF) return false;
  }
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

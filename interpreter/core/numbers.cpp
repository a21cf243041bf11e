/*
 * Formats a number digit by digit, highest place first, then drops leading zeros.
 */
#include "interpreter/core/numbers.h"

namespace interp {

std::string numberToText(uint16_t n) {
  static constexpr uint16_t kPlaces[] = {10000, 1000, 100, 10, 1};
  char field[5];
  for (int i = 0; i < 5; ++i) {
    field[i] = static_cast<char>('0' + n / kPlaces[i]);
    n %= kPlaces[i];
  }
  // The last digit stays whatever it is: 0 gives "0", 00070 gives "70".
  int start = 0;
  while (start < 4 && field[start] == '0') ++start;
  return std::string(field + start, field + 5);
}

}  // namespace interp

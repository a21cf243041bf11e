/*
 * Turns the window-style argument into a style byte: the number's octal digits, then its decimal
 * digits, are tried as a pattern of ones and zeros, and a number that fits neither gives the
 * default.
 */
#include "packaging/style_table.h"

namespace packaging {
namespace {

constexpr uint8_t kOverlappedWindow = 0xCF;
constexpr uint64_t kValueCeiling = UINT64_C(1) << 40;  // far above any row

// The digits of value in base, read as binary digits; none unless each is 0 or 1.
bool binaryDigits(uint64_t value, uint64_t base, int& digits, uint8_t& bits) {
  digits = 0;
  uint64_t weight = 1;
  uint64_t result = 0;
  do {
    const uint64_t digit = value % base;
    if (digit > 1) return false;
    result += digit * weight;
    weight <<= 1;
    ++digits;
    value /= base;
  } while (value);
  bits = static_cast<uint8_t>(result);
  return digits <= 8;
}

}  // namespace

uint64_t readStyleValue(std::string_view argument) {
  size_t i = 0;
  while (i < argument.size() && argument[i] == ' ') ++i;
  uint64_t value = 0;
  // Digits past the ceiling are dropped, so a long number cannot wrap round to a small one that
  // matches.
  for (; i < argument.size() && argument[i] >= '0' && argument[i] <= '9'; ++i)
    if (value < kValueCeiling) value = value * 10 + static_cast<uint64_t>(argument[i] - '0');
  return value;
}

uint8_t styleByteFor(uint64_t value) {
  int digits = 0;
  uint8_t bits = 0;
  // 585 is 1111 in octal and gives 0x0F.
  if (binaryDigits(value, 8, digits, bits) && digits <= 4) return bits;
  if (binaryDigits(value, 10, digits, bits) && digits == 8 && (bits & 0xF0) == 0xC0) return bits;
  return kOverlappedWindow;
}

}  // namespace packaging

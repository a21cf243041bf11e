#pragma once
// The language's one conversion between digits and numbers, shared by
// number literals, VAL, STR and DRAWNUMBER.
#include <cstddef>
#include <cstdint>
#include <string>

namespace interp {

// From the last digit towards the first, every product, sum and place value
// checked in 16 bits: at most five digits and at most 65535, so even 000001
// is too large. The count must be at least 1 and every byte a digit.
bool digitsToNumber(const uint8_t* first, size_t count, uint16_t& value);

// n in a five-digit field with up to four leading zeros dropped: "0", "65535".
std::string numberToText(uint16_t n);

}  // namespace interp

#pragma once
// The stamping tool's window-style argument: a decimal number whose digits
// spell the WS_ bits of the style's high word. Pop-up rows are the patterns
// 0000 to 1111 read as octal numbers (0, 1, 8, 9, 64 ... 585); captioned rows
// the patterns 11000000 to 11001110 read as decimal numbers; anything else is
// WS_OVERLAPPEDWINDOW (0xCF).
#include <cstdint>
#include <string_view>

namespace packaging {

// Leading blanks skipped, digits read up to the first other character; no
// digit reads as 0. Values too large for 32 bits stay too large to match.
uint64_t readStyleValue(std::string_view argument);

// The style byte, the low byte of the high word.
uint8_t styleByteFor(uint64_t value);

// The high byte of the high word: WS_POPUP for the pop-up rows.
inline uint8_t styleHighByteFor(uint8_t styleByte) { return styleByte < 16 ? 0x80 : 0x00; }

}  // namespace packaging

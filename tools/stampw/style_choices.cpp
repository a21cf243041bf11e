#include "tools/stampw/style_choices.h"

namespace tools::stampw {
namespace {

// The four bits, highest first, as the style byte holds them.
constexpr const char* kBitNames[] = {"system menu", "resizable frame", "minimize box", "maximize box"};

std::string meaningOf(const char* kind, int bits) {
  std::string parts;
  for (int i = 0; i < 4; ++i)
    if (bits & (8 >> i)) parts += std::string(parts.empty() ? "" : ", ") + kBitNames[i];
  return std::string(kind) + ": " + (parts.empty() ? "nothing else" : parts);
}

// The pattern b3 b2 b1 b0 as digits.
std::string digits(int bits) {
  std::string s;
  for (int i = 3; i >= 0; --i) s += (bits >> i & 1) ? '1' : '0';
  return s;
}

}  // namespace

std::vector<StyleChoice> styleChoices() {
  std::vector<StyleChoice> choices;
  // Captioned rows: 1100 and the pattern, read as a decimal number. The
  // pattern 1111 is no row of its own: that frame is the overlapped window.
  constexpr int kOrder[] = {0b1010, 0b1011, 0b1000, 0b1001, 0b1100, 0b1101, 0b1110,
                            0b0000, 0b0001, 0b0010, 0b0011, 0b0100, 0b0101, 0b0110, 0b0111};
  for (int bits : kOrder) choices.push_back({meaningOf("Caption", bits), "1100" + digits(bits)});
  choices.push_back({"Overlapped window: caption, system menu, resizable frame, both boxes", "99"});
  // Pop-up rows: the pattern read as an octal number.
  for (int bits = 0; bits < 16; ++bits) {
    const int value = (bits >> 3 & 1) * 512 + (bits >> 2 & 1) * 64 + (bits >> 1 & 1) * 8 + (bits & 1);
    choices.push_back({bits == 0 ? std::string("Pop-up: no frame at all") : meaningOf("Pop-up", bits),
                       std::to_string(value)});
  }
  return choices;
}

}  // namespace tools::stampw

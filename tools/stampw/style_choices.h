#pragma once
// The window styles TVX_embd can stamp, by what they look like: each frame
// with the style argument that asks for it (the digits spell the style bits).
#include <string>
#include <vector>

namespace tools::stampw {

struct StyleChoice {
  std::string meaning;   // "Caption: system menu, minimize box"
  std::string argument;  // "11001010"
};

// Captioned frames first (the usual ones), then the overlapped window, then
// the pop-ups. The first is the kit's own frame.
std::vector<StyleChoice> styleChoices();

}  // namespace tools::stampw

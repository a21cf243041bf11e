#pragma once
// The classic desktop's colours, which every window picture the kit draws
// itself (frames, buttons, caption bars) is made of.
#include "gdi/types.h"

namespace gdi {

inline constexpr ColorRef kBlack = rgb(0, 0, 0);
inline constexpr ColorRef kWhite = rgb(255, 255, 255);
inline constexpr ColorRef kFace = rgb(192, 192, 192);    // button face
inline constexpr ColorRef kShadow = rgb(128, 128, 128);  // button shadow
inline constexpr ColorRef kNavy = rgb(0, 0, 128);        // active caption

}  // namespace gdi

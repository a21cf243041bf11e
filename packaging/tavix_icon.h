#pragma once
// The interpreter's own icon image (744 bytes), for the tools' windows. The
// interpreter itself carries it in its runtime-image block.
#include <cstdint>

#include "packaging/runtime_block.h"

namespace packaging {

extern const uint8_t kTavixIcon[kIconImageSize];

}  // namespace packaging

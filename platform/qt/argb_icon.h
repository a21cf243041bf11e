#pragma once
// A window icon from 32 x 32 pixels 0xAArrggbb, as the kit's icon images
// are turned into.
#include <QIcon>

#include <cstdint>
#include <vector>

namespace platform::qt {

// An empty icon unless there are exactly 32 x 32 pixels.
QIcon iconFromArgb(const std::vector<uint32_t>& argb);

}  // namespace platform::qt

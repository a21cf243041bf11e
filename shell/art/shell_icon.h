#pragma once
// The shell's own icon, stamped into its runtime image: a one-image ICO
// file of 766 bytes (32 x 32, sixteen colours, no transparent pixels).
#include <cstdint>
#include <vector>

namespace shellart {

std::vector<uint8_t> shellIconFile();

}  // namespace shellart

#include "packaging/runtime_block.h"

#include <cstring>

namespace packaging {

// Kept in initialised, writable data so that it stays one contiguous block
// of file bytes; `used` keeps the linker from dropping it.
extern "C" {
__attribute__((used, aligned(16))) RuntimeBlock tavix_runtime_block = {
    {'T', 'V', 'X', '-', 'R', 'U', 'N', 'T', 'I', 'M', 'E', '-', 'B', 'L', 'K', 0},
    kModuleNameLength,
    {'T', 'A', 'V', 'I', 'X'},
    kIdentityLength,
    {'T', 'a', 'v', 'i', 'x', ' ', '2', '.', '5', ' ', 'i', 'n', 't', 'e', 'r', 'p', 'r', 'e', 't', 'e', 'r', ' ', 'f', 'o',
     'r', ' ', 'L', 'i', 'n', 'u', 'x', ' ', 'a', 'n', 'd', ' ', 'X', '1', '1', ':', ' ', 'T', 'A', 'V', 'I', 'X', '1'},
    {0, 0},
    {0xCA, 0x00},  // WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
    {0, 0},
    0,
    {0, 0, 0},
    {
#include "packaging/tavix_icon.inc"
    },
};
}

namespace {
const volatile RuntimeBlock& block() { return tavix_runtime_block; }
}  // namespace

bool isRuntimeImage() { return block().runtimeFlag[0] != 0 || block().runtimeFlag[1] != 0; }

uint16_t windowStyleHighWord() { return static_cast<uint16_t>(block().styleWord[0] | (block().styleWord[1] << 8)); }

std::string moduleName() {
  std::string name;
  for (size_t i = 0; i < kModuleNameLength; ++i) name += static_cast<char>(block().moduleName[i]);
  return name;
}

void iconImage(uint8_t out[kIconImageSize]) {
  for (size_t i = 0; i < kIconImageSize; ++i) out[i] = block().icon[i];
}

}  // namespace packaging

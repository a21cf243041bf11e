#pragma once
// The runtime-image block: one structure in the interpreter's initialised
// data that the runtime maker and the stamping tool patch in the executable
// file at fixed offsets, and that the interpreter reads back at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

namespace packaging {

inline constexpr size_t kIdentityLength = 47;
inline constexpr size_t kIconImageSize = 744;
inline constexpr size_t kModuleNameLength = 5;
// The text that makes the block findable in the linked file; it appears in
// the executable exactly once.
inline constexpr char kBlockMarker[16] = {'T', 'V', 'X', '-', 'R', 'U', 'N', 'T', 'I', 'M', 'E', '-', 'B', 'L', 'K', 0};
inline constexpr char kIdentityText[kIdentityLength + 1] = "Tavix 2.5 interpreter for Linux and X11: TAVIX1";

#pragma pack(push, 1)
struct RuntimeBlock {
  char marker[16];
  uint8_t moduleNameLength;             // 5; never written
  char moduleName[kModuleNameLength];   // the application name
  uint8_t identityLength;               // 47; never written
  char identity[kIdentityLength];       // the identity text the tools check
  uint8_t reserved[2];                  // zero
  uint8_t styleWord[2];                 // high word of the main window's style, little-endian
  uint8_t runtimeFlag[2];               // non-zero in a runtime image
  uint8_t afterFlag;                    // written with the flag; nothing relies on its value
  uint8_t pad[3];
  uint8_t icon[kIconImageSize];         // the sixteen-colour icon image block
};
#pragma pack(pop)
// The maker writes the flag's high byte and the byte after it in one go.
static_assert(offsetof(RuntimeBlock, afterFlag) == offsetof(RuntimeBlock, runtimeFlag) + 2);
static_assert(offsetof(RuntimeBlock, moduleName) == offsetof(RuntimeBlock, moduleNameLength) + 1);
static_assert(offsetof(RuntimeBlock, identity) == offsetof(RuntimeBlock, identityLength) + 1);

// The block as the running executable holds it (read through a volatile
// view, since the file's bytes may differ from what the compiler saw).
bool isRuntimeImage();
uint16_t windowStyleHighWord();
std::string moduleName();
void iconImage(uint8_t out[kIconImageSize]);

}  // namespace packaging

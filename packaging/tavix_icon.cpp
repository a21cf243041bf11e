/*
 * Gives the icon array its one definition, with included bytes.
 */
#include "packaging/tavix_icon.h"

namespace packaging {

const uint8_t kTavixIcon[kIconImageSize] = {
#include "packaging/tavix_icon.inc"
};

}  // namespace packaging

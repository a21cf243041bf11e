/*
 * Answers a device capability query with the stored field for a known index and 0 for any other
 * index.
 */
#include "platform/platform.h"

namespace platform {

int ScreenCaps::value(int index) const {
  switch (index) {
    case HORZSIZE: return horzSize;
    case VERTSIZE: return vertSize;
    case HORZRES: return horzRes;
    case VERTRES: return vertRes;
    case BITSPIXEL: return bitsPixel;
    case PLANES: return planes;
    case NUMCOLORS: return numColors;
    default: return 0;
  }
}

}  // namespace platform

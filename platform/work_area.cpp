#include "platform/work_area.h"

#include <algorithm>

namespace platform {
namespace {

// One axis: the start and length moved (or cut) into [areaStart, areaStart + areaLength).
void fitAxis(int& start, int& length, int areaStart, int areaLength, bool resizable) {
  if (length > areaLength) {
    if (resizable) length = areaLength;
    start = areaStart;
    return;
  }
  start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

ScreenBox keepInside(ScreenBox window, const ScreenBox& area, bool resizable) {
  if (area.width <= 0 || area.height <= 0) return window;  // no work area known
  fitAxis(window.x, window.width, area.x, area.width, resizable);
  fitAxis(window.y, window.height, area.y, area.height, resizable);
  return window;
}

}  // namespace platform

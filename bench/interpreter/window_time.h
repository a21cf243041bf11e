#pragma once
// How long tavix takes from exec to its window on the screen, on the X
// display of $DISPLAY (with a window manager, the window it has taken on).
#include <string>

namespace bench {

// The median of `runs` in seconds; negative when there is no display or the
// window did not come within a few seconds.
double medianWindowTime(const std::string& tavix, int runs);

}  // namespace bench

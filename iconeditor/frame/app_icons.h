#pragma once
// The windows' icons, drawn in code: "RVIcon" (the Edit window, the About
// box) is the sixteen colours of the palette, "RVPIcon" (Preview windows) a
// sheet of four small icons.
#include <QIcon>

namespace icon::frame {

QIcon EditWindowIcon();
QIcon PreviewWindowIcon();

}  // namespace icon::frame

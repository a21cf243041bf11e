#include "platform/x11/display.h"

#include "platform/display_decision.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

bool displayOpens() { return xconn::XConnection::open() != nullptr; }

bool windowsCanOpen() {
  switch (namedDisplay()) {
    case DisplayKind::None: return false;
    case DisplayKind::X11: return displayOpens();
    case DisplayKind::OtherPlatform: return true;
  }
  return false;
}

}  // namespace platform::x11

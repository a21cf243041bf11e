#include "platform/qt/qt_start.h"

#include <cstdlib>
#include <string_view>

#include "platform/clipboard/x_connection.h"

namespace platform::qt {

bool qtCanStart() {
  const char* requested = std::getenv("QT_QPA_PLATFORM");
  if (requested && *requested && !std::string_view(requested).starts_with("xcb")) return true;
  return xconn::XConnection::open() != nullptr;
}

}  // namespace platform::qt

/*
 * Opens a full connection, retries included, and drops it at once.
 */
#include "platform/x11/display.h"

#include "platform/x11/x_connection.h"

namespace platform::x11 {

bool displayOpens() { return xconn::XConnection::open() != nullptr; }

}  // namespace platform::x11

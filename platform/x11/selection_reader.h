#pragma once
// Reads the CLIPBOARD selection as UTF-8 text, as any X client asks for it.
#include <optional>
#include <string>

#include "platform/x11/x_connection.h"

namespace platform::clipboard {

// The selection's text; none when nobody owns CLIPBOARD, the owner has no
// text, or it does not answer within a few seconds.
std::optional<std::string> readSelectionUtf8(xconn::XConnection& x);

}  // namespace platform::clipboard

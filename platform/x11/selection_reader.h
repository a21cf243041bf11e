#pragma once
// Reads the CLIPBOARD selection as UTF-8 text, as any X client asks for it.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/x11/x_connection.h"

namespace platform::clipboard {

// More than any text the kit moves through the clipboard (transfer's and
// the clipboard file's bound).
inline constexpr size_t kMaxSelectionBytes = 16u << 20;

// The selection's text; none when nobody owns CLIPBOARD, the owner has no
// text, does not answer within a few seconds, or serves more than
// kMaxSelectionBytes or for longer than a few seconds more (errno EFBIG or
// ETIMEDOUT then): an owner that sends without end cannot hold us.
std::optional<std::string> readSelectionUtf8(xconn::XConnection& x);

}  // namespace platform::clipboard

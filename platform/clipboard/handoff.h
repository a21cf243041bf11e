#pragma once
// The two ways a text outlives the program that left it on the clipboard.
#include <string>

#include "platform/x11/x_connection.h"

namespace platform::clipboard {

// ICCCM clipboard-manager protocol: we own CLIPBOARD, ask the manager to
// convert CLIPBOARD_MANAGER to SAVE_TARGETS and serve its requests until it
// says it is done. False when no manager runs or it does not take the text.
bool handToClipboardManager(xconn::XConnection& x, const std::string& utf8);

// Starts tvx-clipholder (next to the running executable, else on PATH) with
// the text and waits until it owns the selection.
bool startHolder(const std::string& utf8);

// The holder program's path as startHolder looks for it.
std::string holderProgramPath();

}  // namespace platform::clipboard

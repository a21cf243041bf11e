#pragma once
// The clipboard of the kit's short-lived programs (TVX_embd, dimension,
// transfer): text they leave behind stays readable after they end. Texts
// are Windows-1252; the X selection carries UTF-8.
//
// With a display, CLIPBOARD is read directly, and a text left behind goes to
// the clipboard manager when one runs, else to a small holder process
// (tvx-clipholder) that serves it until another program takes the selection.
// Without a display the clipboard is a file shared by the kit's programs.
#include <optional>
#include <string>

#include "platform/clipboard/clipboard_file.h"  // without a display

namespace platform::clipboard {

// The clipboard's text; none when it has no text.
std::optional<std::string> readText();

// Replaces the clipboard's text and keeps it available after the program
// ends. Returns once the text is readable by other programs.
bool leaveText(const std::string& text);

}  // namespace platform::clipboard

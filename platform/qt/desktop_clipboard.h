#pragma once
// CF_TEXT on the desktop: QClipboard when Qt has a display, else the kit's
// clipboard file (the offscreen platform shares it with headless runs).
#include <optional>
#include <string>

namespace platform::qt {

std::optional<std::string> readClipboardText();
bool writeClipboardText(const std::string& text);
// At the end of the program: a text we still serve goes to a holder, so it
// stays on the clipboard as it would on Windows.
void keepClipboardAfterExit();

}  // namespace platform::qt

#pragma once
// Where stampw's file dialogs begin. The shell leaves its installation
// folder on the clipboard and, on a second line, the folder the user works
// in, where TVX_make put the program and the user keeps icons: the dialogs
// begin there. The installation folder alone is what older shells leave.
#include <optional>
#include <string>

namespace tools::stampw {

// The working folder of the clipboard's text, else its installation folder,
// as absolute host paths; `fallback` when neither names a folder.
std::string dialogsFolder(const std::optional<std::string>& clipboardText, const std::string& fallback);

}  // namespace tools::stampw

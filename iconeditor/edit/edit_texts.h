/*
 * Wording of the editor's captions, questions and notices, held as compile-time constants. Texts
 * with %s are printf-style patterns, so their arguments must come in the order the marks stand.
 */
#pragma once
// The Edit window's own texts, exactly as it shows them.
#include <string_view>

namespace icon::edit::text {

inline constexpr std::string_view kAppName = "Ravelle";
inline constexpr std::string_view kUntitled = "[Untitled]";
inline constexpr std::string_view kSaveChanges = "Save edit changes to %s ?";
inline constexpr std::string_view kUsePreviewWindow = "Use a Preview window to open multi-icon files.";
// The two strings are joined with nothing between them, so the separator must already be in one of
// them: "icons/" and "a.ico" give "File icons/a.ico already exists."
inline constexpr std::string_view kAlreadyExists = "File %s%s already exists.\n\nReplace?";
inline constexpr std::string_view kNotSavedForInstall =
    "Edited or untitled icon!\nMust be saved to a file before it can be installed.";
inline constexpr std::string_view kMultiStyle = "Multi-style icon.\nWill edit as [Untitled].";
inline constexpr std::string_view kOriginName = "%s:%s";

inline constexpr std::string_view kCaptionOpen = "Open";
inline constexpr std::string_view kCaptionSaveAs = "Save As";
inline constexpr std::string_view kCaptionInstall = "Install";
inline constexpr std::string_view kCaptionEditSelected = "Edit Selected Icon";

}  // namespace icon::edit::text

/*
 * Keeps the wording of questions, errors and captions apart from the commands that show them.
 * Texts with %s or %d are templates that text::FillIn() completes from a list of strings, so the
 * markers' number and order must match the arguments given.
 */
#pragma once
// The Preview windows' texts, exactly as the program shows them.
#include <string_view>

namespace icon::text {

inline constexpr std::string_view kDeleteIcon = "Delete icon %s ?";
inline constexpr std::string_view kNoTargetOpen = "No directory or file open in target window!";
inline constexpr std::string_view kTooManyInTarget = "Too many icons in target window!";
inline constexpr std::string_view kReplaceSelected = "Replace selected icon? (else append)";
inline constexpr std::string_view kDeletedIntoIco = "Can't make a DELETED icon into an ICO or ZIP.\nRename icon first.";
inline constexpr std::string_view kAccessDenied = "Access denied!";
inline constexpr std::string_view kRenameExisting = "Can not rename to an existing ICO name!";
inline constexpr std::string_view kInstallDeleted = "Can not install a deleted icon!";
inline constexpr std::string_view kSaveBeforeInstall =
    "A library or ZIP icon must be saved as an ICO before it can be installed.\n\nSave now?";
// The directory comes first and the name second with nothing between them, so the directory must
// end in a slash: "/icons/" and "disk.ico" give "/icons/disk.ico".
inline constexpr std::string_view kFileExistsReplace = "File %s%s already exists.\n\nReplace?";
inline constexpr std::string_view kSaveScratch = "Save scratch file SCRATCH.%d ?";
// The closing space matters, as saveIconAsIco() appends the icon's name directly.
inline constexpr std::string_view kCopyMoveIcon = "Copy/Move Icon ";
inline constexpr std::string_view kSaveIcon = "Save Icon ";

inline constexpr std::string_view kCaptionDelete = "Delete";
inline constexpr std::string_view kCaptionCopyMove = "Copy - Move";
inline constexpr std::string_view kCaptionRename = "Rename";
inline constexpr std::string_view kCaptionSaveAs = "Save As";
inline constexpr std::string_view kCaptionOpen = "Open";
inline constexpr std::string_view kCaptionRavelle = "Ravelle";

}  // namespace icon::text

#pragma once
// The icon editor's own texts used by the model, exactly as the program shows
// them. `FillIn` puts arguments into their %s and %d places.
#include <initializer_list>
#include <string>
#include <string_view>

namespace icon::text {

// Single images and the file-kind check.
inline constexpr std::string_view kFileReadFailure = "File read failure!";
inline constexpr std::string_view kIllegalFileType = "Illegal file type!";
inline constexpr std::string_view kNotValidWindowsFile = "Not a valid Windows file!";
inline constexpr std::string_view kDamagedWindowsFile = "Damaged Windows file!";
inline constexpr std::string_view kNotValidIconFile = "Not a valid Icon file!";
inline constexpr std::string_view kNot32x32ColorIcon = "Not a 32 x 32 color icon!";
inline constexpr std::string_view kMoreThanOneForm =
    "File contains more than 1 icon form\nWill Use 32 X 32 as [Untitled]";
inline constexpr std::string_view kConfirmSaveIcon = "Confirm save icon into %s ?";
inline constexpr std::string_view kCannotWriteTo = "Cannot write to %s";
inline constexpr std::string_view kErrorWritingTo = "Error writing to %s";

// Containers.
inline constexpr std::string_view kNotValidRvl = "Not a valid RVL library file!";
inline constexpr std::string_view kNotValidIca = "Not a valid ICA library file!";
inline constexpr std::string_view kLibraryExists = "Library already exists.\n\nAppend? (else Overwrite)";
inline constexpr std::string_view kNotALibrary = "File already exists and is NOT a valid library file.\n\nReplace?";
inline constexpr std::string_view kNoValidIcons = "No valid icons in file!";
inline constexpr std::string_view kMoreThanIconsInFile = "More than %d icons in file!";
inline constexpr std::string_view kNoMatchingFiles = "No matching files found!";
inline constexpr std::string_view kMoreThan400Icons = "More than 400 icons found!";
inline constexpr std::string_view kErrorOpening = "Error %d opening %s";

// File checks.
inline constexpr std::string_view kWildcardsNotAllowed = "Wildcards not allowed!";
inline constexpr std::string_view kReplaceExisting = "Replace existing %s ?";

// Status texts.
inline constexpr std::string_view kReading = "Reading... ";
inline constexpr std::string_view kSorting = "Sorting... ";
inline constexpr std::string_view kGettingIndex = "Getting Index";
inline constexpr std::string_view kGettingImages = "Getting images";
inline constexpr std::string_view kGettingNames = "Getting Names";

// Captions.
inline constexpr std::string_view kCaptionWarning = "Warning";
inline constexpr std::string_view kCaptionSave = "Save";
inline constexpr std::string_view kCaptionSaveAsLibrary = "Save As Library";
inline constexpr std::string_view kCaptionOpenExe = "Open EXE/DLL";
inline constexpr std::string_view kCaptionPreview = "Preview";
inline constexpr std::string_view kCaptionWrite = "Write";

// Replaces each %s or %d of `pattern`, in order, by the next argument; places
// without an argument stay as they are.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace icon::text

/*
 * Holds the editor's wording as string_view constants over literals, which live as long as the
 * program, so ReadIconImage can keep one in the workspace as its failure text without copying it.
 * Patterns with places go through FillIn before they are shown. It takes its arguments by position
 * and as text, so a caller turns numbers into strings first, and two arguments in the wrong order
 * still compile. Whoever rewords a pattern must keep the number and order of its places in step
 * with the callers.
 */
#pragma once
// Every text of the icon editor by name, exactly as the program shows it:
// the model's, then each window's and job's. A text stands here once; the
// string table (frame/string_table.h) numbers these for the windows that load
// texts by number. `FillIn` puts arguments into their %s and %d places.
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
// ReadIconImage shows this after the image has been read, as a notice and not a failure: the read
// still succeeds.
inline constexpr std::string_view kMoreThanOneForm =
    "File contains more than 1 icon form\nWill Use 32 X 32 as [Untitled]";
inline constexpr std::string_view kConfirmSaveIcon = "Confirm save icon into %s ?";
// WriteLibrary uses this when the target could not be opened or replaced, before any record is
// written; kErrorWritingTo is for a failure after that, once the partial output has been
// abandoned.
inline constexpr std::string_view kCannotWriteTo = "Cannot write to %s";
inline constexpr std::string_view kErrorWritingTo = "Error writing to %s";

// Containers.
inline constexpr std::string_view kNotValidRvl = "Not a valid RVL library file!";
inline constexpr std::string_view kNotValidIca = "Not a valid ICA library file!";
// Asked with Yes, No and Cancel, so the text has to explain the first two: in openTarget Yes
// appends, No replaces the whole library and Cancel leaves it alone.
inline constexpr std::string_view kLibraryExists = "Library already exists.\n\nAppend? (else Overwrite)";
// Asked with OK and Cancel, Cancel being the default, because OK replaces a file that does not
// start with the RVL signature.
inline constexpr std::string_view kNotALibrary = "File already exists and is NOT a valid library file.\n\nReplace?";
inline constexpr std::string_view kNoValidIcons = "No valid icons in file!";
inline constexpr std::string_view kMoreThanIconsInFile = "More than %d icons in file!";
inline constexpr std::string_view kNoMatchingFiles = "No matching files found!";
// The number is part of the text, unlike the %d above, so it has to be changed by hand together
// with kMaxSlotIcons.
inline constexpr std::string_view kMoreThan400Icons = "More than 400 icons found!";
// The error number comes first and the name second.
inline constexpr std::string_view kErrorOpening = "Error %d opening %s";

// File checks.
inline constexpr std::string_view kWildcardsNotAllowed = "Wildcards not allowed!";
inline constexpr std::string_view kReplaceExisting = "Replace existing %s ?";
// The same over an ICO file of several images, of which one is written back.
inline constexpr std::string_view kReplaceSeveralForms =
    "Replace existing %s ?\n\nIt holds more than 1 icon form: only one 32 X 32 icon will be left.";

// Status texts.
inline constexpr std::string_view kReading = "Reading... ";
// ReadLibrary shows this for RVL libraries only, since ICA entries are not sorted.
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

// The Edit window.
inline constexpr std::string_view kAppName = "Ravelle";
// The same spelling is written out inside kMoreThanOneForm and kMultiStyle, so a change here has
// to be made there too.
inline constexpr std::string_view kUntitled = "[Untitled]";
inline constexpr std::string_view kSaveChanges = "Save edit changes to %s ?";
inline constexpr std::string_view kUsePreviewWindow = "Use a Preview window to open multi-icon files.";
inline constexpr std::string_view kNotSavedForInstall =
    "Edited or untitled icon!\nMust be saved to a file before it can be installed.";
inline constexpr std::string_view kMultiStyle = "Multi-style icon.\nWill edit as [Untitled].";
// Nothing but the colon separates the two parts: "a" and "b" give "a:b".
inline constexpr std::string_view kOriginName = "%s:%s";
inline constexpr std::string_view kCaptionEditSelected = "Edit Selected Icon";

// The Preview windows.
inline constexpr std::string_view kDeleteIcon = "Delete icon %s ?";
inline constexpr std::string_view kNoTargetOpen = "No directory or file open in target window!";
inline constexpr std::string_view kTooManyInTarget = "Too many icons in target window!";
// The parenthesis tells the user what declining does: the icon is appended, not dropped.
inline constexpr std::string_view kReplaceSelected = "Replace selected icon? (else append)";
// Renaming is the way out because IconEntry::deleted() only compares the name with kDeletedName:
// an entry with another name no longer counts as deleted.
inline constexpr std::string_view kDeletedIntoIco = "Can't make a DELETED icon into an ICO or ZIP.\nRename icon first.";
inline constexpr std::string_view kAccessDenied = "Access denied!";
inline constexpr std::string_view kRenameExisting = "Can not rename to an existing ICO name!";
inline constexpr std::string_view kInstallDeleted = "Can not install a deleted icon!";
inline constexpr std::string_view kSaveBeforeInstall =
    "A library or ZIP icon must be saved as an ICO before it can be installed.\n\nSave now?";
// The two places touch, so the first argument must bring its own separator at the end, as
// displayDirectory does: "icons/" and "a.ico" give "icons/a.ico". kFileExistsSeveralForms has the
// same pair.
inline constexpr std::string_view kFileExistsReplace = "File %s%s already exists.\n\nReplace?";
inline constexpr std::string_view kFileExistsSeveralForms =
    "File %s%s already exists.\nIt holds more than 1 icon form: only one 32 X 32 icon will be left.\n\nReplace?";
inline constexpr std::string_view kSaveScratch = "Save scratch file SCRATCH.%d ?";
// What an opening left out, once: a heading and a line for each reason.
inline constexpr std::string_view kSkippedFiles = "Files skipped in %s:";
// This line and the next match the otherFormat and unreadable counts of IconsLeftOut: a sound file
// without a usable image is told apart from a damaged one.
inline constexpr std::string_view kSkippedOtherFormat = "%d without a 32 x 32 color icon (another size or depth)";
inline constexpr std::string_view kSkippedUnreadable = "%d damaged or cut off, or not an icon file";
inline constexpr std::string_view kDiscardArchiveChanges =
    "The changes could not be saved into %s.\n\nClose and discard them?";
// No place to fill here: the space at the end is there for text joined on behind it, so trimming
// it would run the words together. kSaveIcon and the "UnZipping " group below end the same way.
inline constexpr std::string_view kCopyMoveIcon = "Copy/Move Icon ";
inline constexpr std::string_view kSaveIcon = "Save Icon ";

inline constexpr std::string_view kCaptionDelete = "Delete";
inline constexpr std::string_view kCaptionCopyMove = "Copy - Move";
inline constexpr std::string_view kCaptionRename = "Rename";
inline constexpr std::string_view kCaptionSaveAs = "Save As";
inline constexpr std::string_view kCaptionOpen = "Open";

// The archive jobs.
inline constexpr std::string_view kCouldNotCreateTempDir = "Could not create temporary directory.";
inline constexpr std::string_view kNoMemoryToUnzip = "Insufficient memory to UnZIP!";
inline constexpr std::string_view kNoMemoryToZip = "Insufficient memory to ZIP!";
inline constexpr std::string_view kUnzipNotFound = "RV(UN)ZIP.PIF or PK(UN)ZIP.EXE not found!";
inline constexpr std::string_view kZipNotFound = "RVZIP.PIF or PKZIP.EXE not found!";
inline constexpr std::string_view kUnzipFailed = "(Un)Zip execution failed!";
inline constexpr std::string_view kZipFailed = "Zip execution failed!";
inline constexpr std::string_view kZipMayHaveFailed = "ZIP processing may have failed to complete.\nCheck ZIP window.";

// Archives are bounded: an icon is small, an archive of them too.
inline constexpr std::string_view kArchiveMembersTooLarge =
    "%d of the files in %s are too large for icons and were left out.";
// The archive's name comes first and the number second, the reverse of kArchiveMembersTooLarge, so
// the two argument lists cannot be swapped for one another.
inline constexpr std::string_view kArchiveTooLarge =
    "The icons in %s would take more than %d MB unpacked: the archive is not opened.";
inline constexpr std::string_view kArchiveMemberLarger =
    "%s holds a file larger than the archive says: unpacking stopped there.";

inline constexpr std::string_view kCaptionZip = "ZIP";
inline constexpr std::string_view kCaptionSaveZip = "Save ZIP";

inline constexpr std::string_view kUnzipping = "UnZipping ";
inline constexpr std::string_view kZipping = "ZIPping ";
inline constexpr std::string_view kWaitingForZip = "Waiting for Zip ";
inline constexpr std::string_view kSavingIcosToZip = "Saving ICOs to be ZIPped";
inline constexpr std::string_view kSavingRvlToZip = "Saving RVL to be ZIPped";
inline constexpr std::string_view kSavingArchive = "Saving ZIP/RVZ";

// The installer.
inline constexpr std::string_view kReadyToInstall =
    "Ready to install icon %s%s\n\nAssure that %s icon to be replaced has been highlighted.";
// The leading space sets the number off from a name it follows directly: 3 gives " # 3".
inline constexpr std::string_view kIconNumber = " # %d";
inline constexpr std::string_view kNotALauncher = "Not a launcher (no [Desktop Entry] group): %s";
// The launcher comes first, then the reason it could not be read; kNotALauncher takes the launcher
// alone, for a file that was read but lacks the group.
inline constexpr std::string_view kCannotReadLauncher = "Cannot read launcher %s: %s";
inline constexpr std::string_view kCaptionInstall = "Install";
inline constexpr std::string_view kChooseLauncher = "Install Icon into Launcher";

// Replaces each %s or %d of `pattern`, in order, by the next argument; places
// without an argument stay as they are.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace icon::text

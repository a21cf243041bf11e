#pragma once
// The editor's texts by number, for the windows that load them so. A text
// that is also named in model/messages.h is taken from there, so it stands
// in one place; the rest are the table's own.
#include <string_view>

namespace icon::frame {

// String-table numbers. Add new texts at the end of their group.
enum TextId : int {
  // Window titles and the window list.
  TextAppName = 1,           // "Ravelle"
  TextTitleUntitled,         // "%s - [Untitled]"
  TextTitleEmpty,            // "%s - [Empty]"
  TextTitleScratch,          // "%s - [Scratch]"
  TextTitleName,             // "%s - %s"
  TextTitleElided,           // "%s - .../%s"
  TextTitleElidedPattern,    // "%s - ...%s%s"
  TextTitleFull,             // "%s - %s%s"
  TextListEntry,             // "&%d: %s%s"
  TextListEmpty,             // "&%d: [Empty]"
  TextListScratch,           // "&%d: [Scratch]"

  // Start-up and help.
  TextErrorOpening = 20,     // "Error %d opening %s"
  TextLaunchFormat,          // "File not found or incorrect file format: %s"
  TextLaunchCaption,         // "Ravelle Launch Error"
  TextHelpFile,              // "ravelle.hlp"
  TextHelpMissing,           // no help viewer
  TextHelpCaption,           // "Help"
  TextAboutCaption,          // "About Ravelle"
  TextAboutProduct,          // "RAVELLE"
  TextAboutVersion,          // "Version 1.2D"
  TextHelpChosenMissing,     // the viewer $RAVELLE_HELP_VIEWER names does not start

  // File dialogs and file checks.
  TextWildcards = 40,        // "Wildcards not allowed!"
  TextReplaceExisting,       // "Replace existing %s ?"
  TextWriteCaption,          // "Write"
  TextFileCheckCaption,      // "File Check"
  TextFileMissing,           // "File does not exist: %s"
  TextCannotWrite,           // "Can not write file: %s"
  TextAppendOrOverwrite,     // "File %s already exists.\n\nAppend? (Else overwrite)"
  TextMultipleIcoName,       // "Multiple ICO saves require file name of '*.xxx'"
  TextCouldNotCreate,        // "Could not create "
  TextRenamePath,            // "Rename can not have drive or path components!"
  TextRenameCaption,         // "Rename"
  TextOpenCaption,           // "Open"
  TextSaveAsCaption,         // "Save As"
  TextCreateDirCaption,      // "Create Directory"

  // The scratch library's name prefix, as the window list compares it.
  TextScratchPrefix = 71,    // "'Scratch."

  // The icon model's texts (messages.h).
  TextFileReadFailure = 100,
  TextIllegalFileType,
  TextNotValidWindowsFile,
  TextDamagedWindowsFile,
  TextNotValidIconFile,
  TextNot32x32ColorIcon,
  TextMoreThanOneForm,
  TextConfirmSaveIcon,
  TextCannotWriteTo,
  TextErrorWritingTo,
  TextNotValidRvl,
  TextNotValidIca,
  TextLibraryExists,
  TextNotALibrary,
  TextNoValidIcons,
  TextMoreThanIconsInFile,
  TextNoMatchingFiles,
  TextMoreThan400Icons,
  TextReading,
  TextSorting,
  TextGettingIndex,
  TextGettingImages,
  TextGettingNames,
  TextCaptionWarning,
  TextCaptionSave,
  TextCaptionSaveAsLibrary,
  TextCaptionOpenExe,
  TextCaptionPreview,

  // The Edit window's texts.
  TextEditUntitledName = 200,  // "[Untitled]"
  TextEditSaveChanges,
  TextEditUsePreviewWindow,
  TextEditAlreadyExists,
  TextEditNotSavedForInstall,
  TextEditMultiStyle,
  TextEditOriginName,
  TextEditInstallCaption,
  TextEditSelectedCaption,
};

// The text of entry `id`, copied into rotating buffer `buffer` (0, 1 or 2)
// of 130 bytes, so at most 129 characters; the view stays valid until the
// same buffer is loaded again. A missing entry or a buffer outside 0..2
// gives "". Callers that need two texts at once use two buffers.
std::string_view LoadText(int id, int buffer = 0);

// The entry itself, whole (for texts longer than a buffer); "" when missing.
std::string_view TextOf(int id);

}  // namespace icon::frame

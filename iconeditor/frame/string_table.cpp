/*
 * Finds the editor's texts by number in one sorted table built at compile time. TextOf bisects the
 * table and returns a view of the stored text itself; LoadText calls TextOf and copies the result
 * into one of three static buffers, cut to fit and ended with a zero. The bisection relies on the
 * order of the rows, which a static_assert checks at build time.
 */
#include "iconeditor/frame/string_table.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "iconeditor/model/messages.h"

namespace icon::frame {
namespace {

// The view refers to constant text and owns nothing, so what TextOf returns stays valid for the
// whole run.
struct Entry {
  int id;
  std::string_view text;
};

// In number order, each number once (checked below): looked up by bisection.
constexpr Entry kTable[] = {
    {TextAppName, text::kAppName},
    {TextTitleUntitled, "%s - [Untitled]"},
    {TextTitleEmpty, "%s - [Empty]"},
    {TextTitleScratch, "%s - [Scratch]"},
    {TextTitleName, "%s - %s"},
    {TextTitleElided, "%s - .../%s"},
    {TextTitleElidedPattern, "%s - ...%s%s"},
    {TextTitleFull, "%s - %s%s"},
    {TextListEntry, "&%d: %s%s"},
    {TextListEmpty, "&%d: [Empty]"},
    {TextListScratch, "&%d: [Scratch]"},

    {TextErrorOpening, text::kErrorOpening},
    {TextLaunchFormat, "File not found or incorrect file format: %s"},
    {TextLaunchCaption, "Ravelle Launch Error"},
    {TextHelpFile, "ravelle.hlp"},
    {TextHelpMissing, "Help is not available: the help viewer winhelp was not found beside ravelle or on the PATH."},
    {TextHelpCaption, "Help"},
    {TextAboutCaption, "About Ravelle"},
    {TextAboutProduct, "RAVELLE"},
    {TextAboutVersion, "Version 1.2D"},
    {TextHelpChosenMissing, "Help is not available: the help viewer %s named by RAVELLE_HELP_VIEWER cannot be started."},

    {TextWildcards, text::kWildcardsNotAllowed},
    {TextReplaceExisting, text::kReplaceExisting},
    {TextWriteCaption, text::kCaptionWrite},
    {TextFileCheckCaption, "File Check"},
    {TextFileMissing, "File does not exist: %s"},
    {TextCannotWrite, "Can not write file: %s"},
    {TextAppendOrOverwrite, "File %s already exists.\n\nAppend? (Else overwrite)"},
    {TextMultipleIcoName, "Multiple ICO saves require file name of '*.xxx'"},
    {TextCouldNotCreate, "Could not create "},
    {TextRenamePath, "Rename can not have drive or path components!"},
    {TextRenameCaption, text::kCaptionRename},
    {TextOpenCaption, text::kCaptionOpen},
    {TextSaveAsCaption, text::kCaptionSaveAs},
    {TextCreateDirCaption, "Create Directory"},

    {TextScratchPrefix, "'Scratch."},

    {TextFileReadFailure, text::kFileReadFailure},
    {TextIllegalFileType, text::kIllegalFileType},
    {TextNotValidWindowsFile, text::kNotValidWindowsFile},
    {TextDamagedWindowsFile, text::kDamagedWindowsFile},
    {TextNotValidIconFile, text::kNotValidIconFile},
    {TextNot32x32ColorIcon, text::kNot32x32ColorIcon},
    {TextMoreThanOneForm, text::kMoreThanOneForm},
    {TextConfirmSaveIcon, text::kConfirmSaveIcon},
    {TextCannotWriteTo, text::kCannotWriteTo},
    {TextErrorWritingTo, text::kErrorWritingTo},
    {TextNotValidRvl, text::kNotValidRvl},
    {TextNotValidIca, text::kNotValidIca},
    {TextLibraryExists, text::kLibraryExists},
    {TextNotALibrary, text::kNotALibrary},
    {TextNoValidIcons, text::kNoValidIcons},
    {TextMoreThanIconsInFile, text::kMoreThanIconsInFile},
    {TextNoMatchingFiles, text::kNoMatchingFiles},
    {TextMoreThan400Icons, text::kMoreThan400Icons},
    {TextReading, text::kReading},
    {TextSorting, text::kSorting},
    {TextGettingIndex, text::kGettingIndex},
    {TextGettingImages, text::kGettingImages},
    {TextGettingNames, text::kGettingNames},
    {TextCaptionWarning, text::kCaptionWarning},
    {TextCaptionSave, text::kCaptionSave},
    {TextCaptionSaveAsLibrary, text::kCaptionSaveAsLibrary},
    {TextCaptionOpenExe, text::kCaptionOpenExe},
    {TextCaptionPreview, text::kCaptionPreview},

    {TextEditUntitledName, text::kUntitled},
    {TextEditSaveChanges, text::kSaveChanges},
    {TextEditUsePreviewWindow, text::kUsePreviewWindow},
    {TextEditAlreadyExists, text::kFileExistsReplace},
    {TextEditNotSavedForInstall, text::kNotSavedForInstall},
    {TextEditMultiStyle, text::kMultiStyle},
    {TextEditOriginName, text::kOriginName},
    {TextEditInstallCaption, text::kCaptionInstall},
    {TextEditSelectedCaption, text::kCaptionEditSelected},
};

// Compares each row with the one before it, hence the start at 1. Equal numbers fail as well as
// falling ones, but gaps pass, such as the one from TextListScratch (11) to TextErrorOpening (20).
constexpr bool strictlyOrdered() {
  for (size_t i = 1; i < std::size(kTable); ++i)
    if (kTable[i - 1].id >= kTable[i].id) return false;
  return true;
}
// On unsorted rows the bisection could miss a text that is there, and of two rows with one number
// it would find only the first. A TextId that has no row passes this check and reads as "".
static_assert(strictlyOrdered(), "string table out of order or with a number twice");

constexpr size_t kBufferSize = 130;
// Static storage starts zeroed, so each buffer is an empty string before its first load.
std::array<std::array<char, kBufferSize>, 3> buffers;

}  // namespace

// The search stops at the first row whose number is not below `id`, which need not be the wanted
// one: 12 stops at row 20, so the numbers are compared again. A number above the last row, such as
// 300, gives the end, which must be ruled out before the row is read.
std::string_view TextOf(int id) {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), id,
                             [](const Entry& e, int wanted) { return e.id < wanted; });
  return it != std::end(kTable) && it->id == id ? it->text : std::string_view();
}

std::string_view LoadText(int id, int buffer) {
  // Checked before `buffer` is used as an index. The view returned here has a null data pointer,
  // while a missing entry gives an empty view into the chosen buffer, where data() points at a
  // zero.
  if (buffer < 0 || buffer > 2) return {};
  std::string_view text = TextOf(id);
  auto& out = buffers[static_cast<size_t>(buffer)];
  // Keeps one byte for the zero: a text of 200 characters is cut to 129, at indexes 0 to 128, and
  // the zero goes to index 129, the last.
  size_t n = std::min(text.size(), kBufferSize - 1);
  // The view of a missing entry has no data, and memcpy must not be given a null pointer even for
  // a length of 0.
  if (n > 0) std::memcpy(out.data(), text.data(), n);
  // Lets data() serve as a C string; the returned length leaves the zero out.
  out[n] = '\0';
  return std::string_view(out.data(), n);
}

}  // namespace icon::frame

/*
 * Holds the fixed layouts of the Open, Save As, Create Directory and Rename dialogs as constant
 * tables. Each control row gives its kind, number, position, size and text. The rows common to
 * Open and Save As come from two macros, so a change there moves both dialogs. The dialog code
 * finds its controls by the numbers, which therefore have to match those in the header.
 */
#include "iconeditor/dialogs/dialog_templates.h"

namespace icon {
namespace {

using Kind = platform::ControlTemplate::Kind;
// For labels and frames that no code looks up.
constexpr int kNone = platform::kNoControlId;

// The file lists, the name and the path, as both file dialogs have them.
#define FILE_LISTS                                                      \
  {Kind::Label, kNone, 6, 6, 90, 10, "File &Name:"},                    \
      {Kind::Edit, ControlFileName, 6, 16, 90, 12, ""},                 \
      {Kind::Label, kNone, 102, 6, 22, 10, "Path: "},                   \
      {Kind::Label, ControlPath, 124, 6, 140, 10, ""},                  \
      {Kind::Label, kNone, 6, 32, 90, 10, "&Files:"},                   \
      {Kind::ListBox, ControlFiles, 6, 42, 90, 86, ""},                 \
      {Kind::Label, kNone, 102, 32, 90, 10, "&Directories:"},           \
      {Kind::ListBox, ControlDirectories, 102, 42, 90, 86, ""},         \
      {Kind::DefaultButton, ControlOk, 200, 16, 64, 14, "OK"},          \
      {Kind::Button, ControlCancel, 200, 34, 64, 14, "Cancel"}

// The type buttons of the kinds both dialogs offer, the first two rows.
#define SAVABLE_TYPES                                                                   \
  {Kind::RadioButton, TypeControl(SourceKind::Ico), 205, 65, 28, 10, "&ICO"},           \
      {Kind::RadioButton, TypeControl(SourceKind::Zip), 233, 65, 28, 10, "ZI&P "},      \
      {Kind::RadioButton, TypeControl(SourceKind::Library), 205, 77, 28, 10, "R&VL"},   \
      {Kind::RadioButton, TypeControl(SourceKind::Rvz), 233, 77, 28, 10, "RV&Z"}

// The type buttons stand in two columns, at 205 and 233, with rows 12 units apart from 65 to 113.
// The last row ends at 123, inside the group box, which ends at 54 + 74 = 128. A new row needs a
// taller box and dialog.
constexpr platform::ControlTemplate kOpenControls[] = {
    FILE_LISTS,
    {Kind::GroupBox, kNone, 200, 54, 64, 74, "File Type"},
    SAVABLE_TYPES,
    {Kind::RadioButton, TypeControl(SourceKind::Executable), 205, 89, 28, 10, "&EXE"},
    {Kind::RadioButton, TypeControl(SourceKind::Dll), 233, 89, 28, 10, "&DLL"},
    {Kind::RadioButton, TypeControl(SourceKind::Ica), 205, 101, 28, 10, "IC&A"},
    {Kind::RadioButton, TypeControl(SourceKind::Icl), 233, 101, 28, 10, "I&CL"},
    {Kind::RadioButton, TypeControl(SourceKind::Il), 205, 113, 28, 10, "I&L"},
    {Kind::RadioButton, TypeControl(SourceKind::Nil), 233, 113, 28, 10, "&NIL"},
};

// Only the four savable types have buttons here, so code that goes through the dialog kinds has to
// allow for a missing one. The box ends at 54 + 40 = 94, which leaves room for the Create Dir
// button at 100.
constexpr platform::ControlTemplate kSaveAsControls[] = {
    FILE_LISTS,
    {Kind::GroupBox, kNone, 200, 54, 64, 40, "File Type"},
    SAVABLE_TYPES,
    {Kind::Button, ControlCreateDir, 200, 100, 64, 14, "&Create Dir..."},
};

#undef FILE_LISTS
#undef SAVABLE_TYPES

// The current directory is a label with empty text, which RunCreateDirDialog fills through
// ShowPath.
constexpr platform::ControlTemplate kCreateDirControls[] = {
    {Kind::Label, kNone, 6, 6, 70, 10, "Current Directory:"},
    {Kind::Label, ControlCurrentDirectory, 6, 17, 190, 10, ""},
    {Kind::Label, kNone, 6, 33, 26, 10, "Name:"},
    {Kind::Edit, ControlNewDirectory, 34, 31, 90, 12, ""},
    {Kind::DefaultButton, ControlOk, 134, 30, 60, 14, "OK"},
    {Kind::Button, ControlCancel, 134, 48, 60, 14, "Cancel"},
};

// The old name is a label and only the new one can be edited; both start empty.
constexpr platform::ControlTemplate kRenameControls[] = {
    {Kind::Label, kNone, 6, 8, 30, 10, "Change:"},
    {Kind::Label, ControlRenameFrom, 38, 8, 90, 10, ""},
    {Kind::Label, kNone, 6, 26, 30, 10, "To:"},
    {Kind::Edit, ControlRenameTo, 38, 24, 90, 12, ""},
    {Kind::DefaultButton, ControlOk, 138, 6, 50, 14, "OK"},
    {Kind::Button, ControlCancel, 138, 24, 50, 14, "Cancel"},
};

}  // namespace

// The last two numbers are the dialog's width and height, and leave a margin of 6 units: the
// buttons end at 200 + 64 = 264 of 270, the lists at 42 + 86 = 128 of 134. The header's extern
// declarations give these constants external linkage; without that include, const would keep them
// local to this unit.
const platform::DialogTemplate kOpenTemplate{20, 20, 270, 134, kOpenControls};
const platform::DialogTemplate kSaveAsTemplate{20, 20, 270, 134, kSaveAsControls};
const platform::DialogTemplate kCreateDirTemplate{40, 40, 200, 68, kCreateDirControls};
const platform::DialogTemplate kRenameTemplate{40, 40, 194, 44, kRenameControls};

}  // namespace icon

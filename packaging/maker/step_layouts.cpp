/*
 * Holds the fixed data that makes one dialog class serve three steps: a control table for each,
 * and a record joining it to the step's size, file pattern, Cancel question and help. stepLayout
 * hands out references into this static data, so they stay valid for the whole run. StepDialog
 * builds its controls from the table and finds them again by id.
 */
#include "packaging/maker/step_layouts.h"

#include "base/version.h"
#include "platform/platform.h"

namespace packaging::maker {
namespace {

using platform::ControlTemplate;
using Kind = ControlTemplate::Kind;

// Sizes the resources leave to the static texts' length.
constexpr int kLabelHeight = 8;

// Each row gives kind, id, position, size and text. Positions count from the dialog's corner and
// must stay inside the size in kLayouts: the directory list ends at 100 + 96 = 196 of 204 across
// and 63 + 50 = 113 of 115 down. Rows with kIdNone are never looked up; the other ids must all be
// present.
constexpr ControlTemplate kStep11[] = {
    {Kind::Title, kIdNone, 8, 4, 178, 8, "Enter the name of the Tavix interpreter (Tavix.EXE)"},
    {Kind::Label, kIdNone, 8, 16, 34, kLabelHeight, "Filename:"},
    {Kind::Edit, kIdName, 44, 16, 105, 12, ""},
    {Kind::Label, kIdNone, 8, 34, 34, kLabelHeight, "Directory:"},
    {Kind::Label, kIdCurrentDir, 44, 34, 105, 10, ""},
    {Kind::Label, kIdNone, 8, 52, 30, kLabelHeight, "Files:"},
    {Kind::ListBox, kIdFileList, 4, 63, 84, 50, ""},
    {Kind::Label, kIdNone, 104, 52, 44, kLabelHeight, "Directories:"},
    {Kind::ListBox, kIdDirList, 100, 63, 96, 50, ""},
    {Kind::DefaultButton, kIdOk, 156, 16, 40, 11, "&OK"},
    {Kind::Button, kIdHelp, 156, 32, 40, 11, "&Help"},
    {Kind::Button, kIdCancel, 156, 48, 40, 10, "&Cancel"},
};

// The two lists differ in height here: the file list ends at 60 + 60 = 120 of 121, the directory
// list at 116.
constexpr ControlTemplate kStep22[] = {
    {Kind::Label, kIdNone, 10, 1, 149, 8, "Enter the name of the Tavix script file"},
    {Kind::Label, kIdNone, 8, 13, 34, kLabelHeight, "Filename:"},
    {Kind::Edit, kIdName, 44, 12, 105, 12, ""},
    {Kind::Label, kIdNone, 8, 34, 34, kLabelHeight, "Directory:"},
    {Kind::Label, kIdCurrentDir, 44, 34, 105, 11, ""},
    {Kind::Label, kIdNone, 8, 48, 30, kLabelHeight, "Files:"},
    {Kind::ListBox, kIdFileList, 4, 60, 88, 60, ""},
    {Kind::Label, kIdNone, 108, 48, 44, kLabelHeight, "Directories:"},
    {Kind::ListBox, kIdDirList, 104, 60, 92, 56, ""},
    {Kind::DefaultButton, kIdOk, 158, 11, 40, 10, "&OK"},
    {Kind::Button, kIdHelp, 158, 26, 40, 10, "&Help"},
    {Kind::Button, kIdCancel, 158, 41, 40, 10, "&Cancel"},
};

// OK has no "&" in this table, so unlike in the other two it gets no Alt key. The file list
// reaches 64 + 58 = 122 of 127.
constexpr ControlTemplate kStep33[] = {
    {Kind::Label, kIdNone, 16, 0, 171, 9, "Enter the name of the final executable (.EXE) file"},
    {Kind::Label, kIdNone, 8, 17, 34, kLabelHeight, "Filename:"},
    {Kind::Edit, kIdName, 44, 13, 105, 12, ""},
    {Kind::Label, kIdNone, 8, 34, 34, kLabelHeight, "Directory:"},
    {Kind::Label, kIdCurrentDir, 44, 32, 105, 9, ""},
    {Kind::Label, kIdNone, 8, 52, 30, kLabelHeight, "Files:"},
    {Kind::ListBox, kIdFileList, 4, 64, 87, 58, ""},
    {Kind::Label, kIdNone, 92, 52, 44, kLabelHeight, "Directories:"},
    {Kind::ListBox, kIdDirList, 112, 64, 86, 56, ""},
    {Kind::DefaultButton, kIdOk, 158, 12, 40, 10, "OK"},
    {Kind::Button, kIdHelp, 158, 28, 40, 10, "&Help"},
    {Kind::Button, kIdCancel, 158, 43, 40, 10, "&Cancel"},
};

// The Cancel buttons and the ending answer must agree: with MB_YESNO the answer has to be IDYES,
// with MB_OKCANCEL IDOK. An answer that no button gives would leave Cancel unable to end the
// program. Step 11 must stay first, because stepLayout falls back on the first record.
const StepLayout kLayouts[] = {
    {11, 204, 115, kStep11, "*.exe", platform::MB_YESNO, platform::IDYES, "HELP: Selecting the Tavix interpreter",
     "Tavix.exe and TVX_make.exe are a matched set. If you select any other Tavix interpreter, for  example Tavix "
     "2.2, you will not be able to build  the Runtime program. You will also get the same  error message 'This is "
     "not the Tavix Interpreter', if you select any other .exe file."},
    {22, 207, 121, kStep22, "*.TVX", platform::MB_OKCANCEL, platform::IDOK, "HELP: Selecting a Tavix script file.",
     "A Tavix script file includes (hopefully) correct Tavix commands and comments. The default script file "
     "extension is TVX, but this can be anything you choose.For example, DAT, PIX, TXT, SCR are all valid "
     "extensions. TVX_make v" TAVIX_VERSION " does not check the file extension."},
    {33, 208, 127, kStep33, "*.exe", platform::MB_OKCANCEL, platform::IDOK, "HELP: Selecting the runtime filename.",
     "The default Tavix Runtime filename is the script filename with an EXE extension. For example, if the Tavix "
     "script is named applet.tvx, the Runtime will be called applet.exe. You can of course name it whatever want, "
     "and select the target directory."},
};

}  // namespace

const StepLayout& stepLayout(int number) {
  for (const StepLayout& l : kLayouts)
    if (l.number == number) return l;
  // An unknown number, such as 44, gets the layout of step 11 instead of an error.
  return kLayouts[0];
}

}  // namespace packaging::maker

// The dialog commands: MESSAGEBOX, TEXTBOX, LISTBOX and FILEGET. Each opens
// a modal box owned by the main window and returns the answer in variables.
#include <unistd.h>

#include "dosfs/dosfs.h"
#include "interpreter/commands/file_filter.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/list_box_items.h"
#include "interpreter/commands/outside_text.h"

namespace interp {
namespace {

constexpr const char* kDefaultFileTitle = "Select a file";


Msg storeAnswer(StringVar var, const std::string& answer) {
  return var.store(upToFirstZero(answer)) ? Msg::None : Msg::NotEnoughStringMemory;
}

// A DOS directory as the dialog takes it: a host path, or empty for the
// current directory when the name leads nowhere.
std::string hostDirectory(std::string_view dosDir) {
  if (dosDir.empty()) return {};
  return dosfs::fs().toHost(dosDir).value_or(std::string());
}

// The initial file may carry its own directory ("C:\PICS\*.BMP"), which then
// wins over the initial directory, as it did in the system's dialog.
void placeInitialFile(std::string_view file, std::string_view dir, platform::OpenFileRequest& request) {
  request.initialDir = hostDirectory(dir);
  const std::string_view fileDir = dosfs::directoryPart(file);
  if (!fileDir.empty()) {
    if (std::string host = hostDirectory(fileDir); !host.empty()) request.initialDir = host;
    file = dosfs::namePart(file);
  }
  request.initialFile = std::string(file);
}

// CHANGEDIR: the current directory becomes the one the file was chosen in.
void followDirectory(const std::string& hostFile) {
  const size_t slash = hostFile.rfind('/');
  if (slash == std::string::npos) return;
  const std::string dir = slash == 0 ? "/" : hostFile.substr(0, slash);
  if (chdir(dir.c_str()) == 0) dosfs::fs().syncFromProcess();
}

}  // namespace

Msg cmdMessageBox(CommandContext& c, Choice buttons, uint16_t defaultButton, Choice icon, Text text, Text caption,
                  uint16_t& answer) {
  uint32_t style = buttons.value | icon.value;
  if (defaultButton == 2) style |= platform::MB_DEFBUTTON2;
  else if (defaultButton == 3) style |= platform::MB_DEFBUTTON3;
  const int chosen = c.platform().messageBox(text.str(), caption.str(), style, true);
  if (chosen == 0) return Msg::NotEnoughMemory;
  uint16_t result = 1;  // OK, Yes
  if (chosen == platform::IDNO) result = 2;
  else if (chosen == platform::IDCANCEL) result = buttons.value == platform::MB_OKCANCEL ? 2 : 3;
  answer = result;
  return Msg::None;
}

Msg cmdTextBox(CommandContext& c, Text prompt, Text caption, StringVar value, uint16_t& status) {
  std::optional<std::string> entered = c.platform().textBox(caption.str(), prompt.str(), std::string(value.view()));
  if (!entered) {
    status = 2;  // Cancel: the variable keeps its value
    return Msg::None;
  }
  status = 1;
  return storeAnswer(value, *entered);
}

Msg cmdListBox(CommandContext& c, Text caption, Text items, Text delimiter, StringVar chosen) {
  if (delimiter.length == 0) return Msg::DelimiterInvalid;
  const std::vector<std::string> shown = listBoxOrder(cutItems(items.view(), delimiter.data[0]));
  std::optional<size_t> picked = c.platform().listBox(caption.str(), shown);
  return storeAnswer(chosen, picked && *picked < shown.size() ? shown[*picked] : std::string());
}

Msg cmdFileGet(CommandContext& c, Text filter, Text file, Text dir, Text title, Choice dirMode, StringVar chosen) {
  auto pairs = filterPairs(filter.view());
  if (!pairs) return Msg::FilterPairs;
  platform::OpenFileRequest request;
  request.title = title.length ? title.str() : kDefaultFileTitle;
  request.filters = std::move(*pairs);
  request.filterIndex = 1;
  placeInitialFile(file.view(), dir.view(), request);
  std::string chosenDos;  // Cancel leaves it empty
  if (std::optional<std::string> answer = c.platform().openFile(request)) {
    // The host path chosen is used as it is; the script is shown its DOS form.
    dosfs::DosFs& fs = dosfs::fs();
    if (std::optional<std::string> host = fs.givenToHost(upToFirstZero(*answer))) {
      chosenDos = fs.toDos(*host);
      if ((dirMode.value & platform::OFN_NOCHANGEDIR) == 0) followDirectory(*host);
    } else {
      chosenDos = dosfs::shownName(*answer);
    }
  }
  return storeAnswer(chosen, chosenDos);
}

}  // namespace interp

// The dialog commands: MESSAGEBOX, TEXTBOX, LISTBOX and FILEGET. Each opens
// a modal box owned by the main window and returns the answer in variables.
#include <unistd.h>

#include "base/cp1252.h"
#include "dosfs/dosfs.h"
#include "interpreter/commands/file_filter.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/list_box_items.h"
#include "interpreter/commands/outside_text.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {

constexpr const char* kDefaultFileTitle = "Select a file";


Msg storeAnswer(Interpreter& in, const Arg& var, const std::string& answer) {
  const std::string_view value = upToFirstZero(answer);
  return in.vars.store(var.value, value.data(), value.size()) ? Msg::None : Msg::NotEnoughStringMemory;
}

// A DOS directory as the dialog takes it: a host path, or empty for the
// current directory when the name leads nowhere.
std::string hostDirectory(std::string_view dosDir) {
  if (dosDir.empty()) return {};
  std::optional<std::string> host = dosfs::fs().toHost(dosDir);
  return host ? base::utf8ToCp1252(*host) : std::string();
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

Msg cmdMessageBox(Interpreter& in, ArgBlock& args) {
  const uint16_t buttons = args.num(0), defaultButton = args.num(1), icon = args.num(2);
  uint32_t style = buttons | icon;
  if (defaultButton == 2) style |= platform::MB_DEFBUTTON2;
  else if (defaultButton == 3) style |= platform::MB_DEFBUTTON3;
  int answer = in.platform.messageBox(text(args[3]), text(args[4]), style, true);
  if (answer == 0) return Msg::NotEnoughMemory;
  uint16_t result = 1;  // OK, Yes
  if (answer == platform::IDNO) result = 2;
  else if (answer == platform::IDCANCEL) result = buttons == platform::MB_OKCANCEL ? 2 : 3;
  in.vars.value(args[5].value) = result;
  return Msg::None;
}

Msg cmdTextBox(Interpreter& in, ArgBlock& args) {
  const Arg &prompt = args[0], &caption = args[1], &var = args[2];
  uint16_t& status = in.vars.value(args[3].value);
  std::optional<std::string> entered =
      in.platform.textBox(text(caption), text(prompt), std::string(in.vars.text(var.value), in.vars.length(var.value)));
  if (!entered) {
    status = 2;  // Cancel: the variable keeps its value
    return Msg::None;
  }
  status = 1;
  return storeAnswer(in, var, *entered);
}

Msg cmdListBox(Interpreter& in, ArgBlock& args) {
  const Arg &caption = args[0], &items = args[1], &delimiter = args[2], &var = args[3];
  if (delimiter.length == 0) return Msg::DelimiterInvalid;
  const std::vector<std::string> shown =
      listBoxOrder(cutItems(textView(items), delimiter.text[0]));
  std::optional<size_t> chosen = in.platform.listBox(text(caption), shown);
  return storeAnswer(in, var, chosen && *chosen < shown.size() ? shown[*chosen] : std::string());
}

Msg cmdFileGet(Interpreter& in, ArgBlock& args) {
  const Arg &title = args[3], &var = args[5];
  auto pairs = filterPairs(textView(args[0]));
  if (!pairs) return Msg::FilterPairs;
  platform::OpenFileRequest request;
  request.title = title.length ? text(title) : kDefaultFileTitle;
  request.filters = std::move(*pairs);
  request.filterIndex = 1;
  placeInitialFile(textView(args[1]), textView(args[2]),
                   request);
  std::string chosenDos;  // Cancel leaves it empty
  if (std::optional<std::string> chosen = in.platform.openFile(request)) {
    dosfs::DosFs& fs = dosfs::fs();
    if (std::optional<std::string> host = fs.toHost(upToFirstZero(*chosen))) {
      chosenDos = fs.toDos(*host);
      if ((args.num(4) & platform::OFN_NOCHANGEDIR) == 0) followDirectory(*host);
    } else {
      chosenDos = *chosen;
    }
  }
  return storeAnswer(in, var, chosenDos);
}

}  // namespace interp

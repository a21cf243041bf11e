// The file, directory and disk commands. A refusal of the file system never
// stops the script: it is a 0 in the result variable (1 is success). Only
// a string result that cannot be stored is a script error.
#include <string>
#include <string_view>

#include "base/settings.h"
#include "dosfs/dosfs.h"
#include "interpreter/commands/file_copy.h"
#include "interpreter/commands/file_delete.h"
#include "interpreter/commands/file_directories.h"
#include "interpreter/commands/file_host.h"
#include "interpreter/commands/file_move.h"
#include "interpreter/commands/file_names.h"
#include "interpreter/commands/file_windows_dirs.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {


void setNumber(Interpreter& in, const Arg& var, uint16_t value) { in.vars.value(var.value) = value; }
void setResult(Interpreter& in, const Arg& var, bool done) { setNumber(in, var, done ? 1 : 0); }

Msg storeText(Interpreter& in, const Arg& var, const std::string& text, Msg failure) {
  return in.vars.store(var.value, text.data(), text.size()) ? Msg::None : failure;
}

// The file opened for reading, as DOS function 3D00h would.
std::optional<OpenedFile> openNamed(std::string_view written) {
  if (dosRefusesName(written)) return std::nullopt;
  std::optional<std::string> host = dosfs::fs().toHost(written);
  if (!host) return std::nullopt;
  return openForReading(*host);
}

struct Stamp {
  uint16_t date = 0;  // both 0 when the file cannot be opened
  uint16_t time = 0;
};

Stamp stampOf(std::string_view written) {
  Stamp s;
  if (std::optional<OpenedFile> file = openNamed(written)) dosfs::packStamp(file->info.st_mtime, s.date, s.time);
  return s;
}

bool fileExists(std::string_view written) { return openNamed(written).has_value(); }

// COMMAND(name, result) and COMMAND(source, destination, result).
Msg nameCommand(Interpreter& in, ArgBlock& args, bool (*done)(std::string_view)) {
  setResult(in, args[1], done(textView(args[0])));
  return Msg::None;
}

Msg twoNameCommand(Interpreter& in, ArgBlock& args, bool (*done)(std::string_view, std::string_view)) {
  setResult(in, args[2], done(textView(args[0]), textView(args[1])));
  return Msg::None;
}

}  // namespace

Msg cmdFileExist(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, fileExists); }
Msg cmdFileDelete(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, deleteFiles); }
Msg cmdDirChange(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, changeDirectory); }
Msg cmdDirMake(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, makeDirectory); }
Msg cmdDirRemove(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, removeDirectory); }
Msg cmdDiskChange(Interpreter& in, ArgBlock& args) { return nameCommand(in, args, changeDisk); }

Msg cmdFileCopy(Interpreter& in, ArgBlock& args) { return twoNameCommand(in, args, copyFiles); }
Msg cmdFileMove(Interpreter& in, ArgBlock& args) { return twoNameCommand(in, args, moveFiles); }

Msg cmdFileGetDate(Interpreter& in, ArgBlock& args) {
  const uint16_t date = stampOf(textView(args[0])).date;
  setNumber(in, args[1], static_cast<uint16_t>(80 + (date >> 9)));  // years since 1900: 95, 100
  setNumber(in, args[2], (date >> 5) & 0x0F);
  setNumber(in, args[3], date & 0x1F);
  setResult(in, args[4], date != 0);
  return Msg::None;
}

Msg cmdFileGetTime(Interpreter& in, ArgBlock& args) {
  const uint16_t time = stampOf(textView(args[0])).time;
  setNumber(in, args[1], time >> 11);
  setNumber(in, args[2], (time >> 5) & 0x3F);
  setNumber(in, args[3], static_cast<uint16_t>(2 * (time & 0x1F)));
  setResult(in, args[4], time != 0);  // so a file stamped 00:00:00 reads like one that cannot be opened
  return Msg::None;
}

Msg cmdDirGet(Interpreter& in, ArgBlock& args) {
  return storeText(in, args[0], dosfs::fs().currentDirDos(), Msg::NotEnoughStringMemory);
}

Msg cmdDirGetWindows(Interpreter& in, ArgBlock& args) {
  return storeText(in, args[0], windowsDirectory(base::processSettings()), Msg::NotEnoughMemory);
}

Msg cmdDirGetSystem(Interpreter& in, ArgBlock& args) {
  return storeText(in, args[0], systemDirectory(base::processSettings()), Msg::NotEnoughMemory);
}

}  // namespace interp

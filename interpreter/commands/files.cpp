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

namespace interp {
namespace {

uint16_t resultOf(bool done) { return done ? 1 : 0; }

// The commands that only say whether they were done.
Msg answer(uint16_t& result, bool done) {
  result = resultOf(done);
  return Msg::None;
}

Msg storeText(StringVar var, const std::string& text, Msg failure) { return var.store(text) ? Msg::None : failure; }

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

}  // namespace

Msg cmdFileExist(CommandContext&, Text name, uint16_t& result) { return answer(result, fileExists(name.view())); }
Msg cmdFileDelete(CommandContext&, Text name, uint16_t& result) { return answer(result, deleteFiles(name.view())); }
Msg cmdDirChange(CommandContext&, Text path, uint16_t& result) { return answer(result, changeDirectory(path.view())); }
Msg cmdDirMake(CommandContext&, Text path, uint16_t& result) { return answer(result, makeDirectory(path.view())); }
Msg cmdDirRemove(CommandContext&, Text path, uint16_t& result) { return answer(result, removeDirectory(path.view())); }
Msg cmdDiskChange(CommandContext&, Text drive, uint16_t& result) { return answer(result, changeDisk(drive.view())); }

Msg cmdFileCopy(CommandContext&, Text source, Text destination, uint16_t& result) {
  return answer(result, copyFiles(source.view(), destination.view()));
}
Msg cmdFileMove(CommandContext&, Text source, Text destination, uint16_t& result) {
  return answer(result, moveFiles(source.view(), destination.view()));
}

Msg cmdFileGetDate(CommandContext&, Text name, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& ok) {
  const uint16_t date = stampOf(name.view()).date;
  year = static_cast<uint16_t>(80 + (date >> 9));  // years since 1900: 95, 100
  month = (date >> 5) & 0x0F;
  day = date & 0x1F;
  ok = resultOf(date != 0);
  return Msg::None;
}

Msg cmdFileGetTime(CommandContext&, Text name, uint16_t& hours, uint16_t& minutes, uint16_t& seconds,
                   uint16_t& ok) {
  const uint16_t time = stampOf(name.view()).time;
  hours = time >> 11;
  minutes = (time >> 5) & 0x3F;
  seconds = static_cast<uint16_t>(2 * (time & 0x1F));
  ok = resultOf(time != 0);  // so a file stamped 00:00:00 reads like one that cannot be opened
  return Msg::None;
}

Msg cmdDirGet(CommandContext&, StringVar path) {
  return storeText(path, dosfs::fs().currentDirDos(), Msg::NotEnoughStringMemory);
}

Msg cmdDirGetWindows(CommandContext&, StringVar path) {
  return storeText(path, windowsDirectory(base::processSettings()), Msg::NotEnoughMemory);
}

Msg cmdDirGetSystem(CommandContext&, StringVar path) {
  return storeText(path, systemDirectory(base::processSettings()), Msg::NotEnoughMemory);
}

}  // namespace interp

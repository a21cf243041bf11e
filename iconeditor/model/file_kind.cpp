/*
 * Sorts an open file by its leading bytes, trying the ICO signature first and the executable
 * signatures after it; a check that fails ends the search, and the file position is left wherever
 * the last read stopped.
 */
#include "iconeditor/model/file_kind.h"

#include <cstdint>

#include "base/little_endian.h"
#include "iconeditor/model/messages.h"

namespace icon {

namespace le = base::le;

FileKind CheckFileKind(Ui& window, IconFile& file, bool report) {
  auto fail = [&](std::string_view text) {
    if (report) window.message(text, "", BoxIcon::Stop);
    return FileKind::Unknown;
  };
  uint8_t head[64];
  file.seek(0);
  // Asks for 6 bytes only, so an ICO file shorter than the 64 bytes needed below is still
  // recognised.
  if (!file.readExact(head, 6)) return fail(text::kFileReadFailure);
  if (le::get16(head) == 0 && le::get16(head + 2) == 1) return FileKind::Ico;

  file.seek(0);
  if (!file.readExact(head, sizeof head)) return fail(text::kFileReadFailure);
  if (head[0] != 'M' || head[1] != 'Z') return fail(text::kIllegalFileType);
  if (le::get16(head + 0x18) != 0x40) return fail(text::kNotValidWindowsFile);

  // The offset comes from the file itself; one that points past the end shows up as a failed read.
  file.seek(le::get32(head + 0x3C));
  if (!file.readExact(head, sizeof head)) return fail(text::kFileReadFailure);
  if (head[0] == 'N' && head[1] == 'E') return FileKind::Executable;
  return fail(text::kDamagedWindowsFile);
}

}  // namespace icon

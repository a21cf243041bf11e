// ICO files: the kind check and the single-image reader.
#include "fuzz/icons/fuzz_input.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/icon_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Both are static, so one in-memory file serves every run: set() empties and rewrites it, and
  // open() reaches it by name through path().
  static icon::fuzz::FuzzInput input;
  static icon::fuzz::QuietUi ui;
  input.set(data, size);
  auto file = icon::IconFile::open(input.path(), icon::IconFile::Mode::Read);
  if (!file) return 0;
  icon::IconWorkspace ws(ui);
  icon::IconImage image;
  icon::CheckFileKind(ui, *file, true);
  icon::ReadIconImage(ws, *file, image, true, icon::SourceKind::Ico);
  return 0;
}

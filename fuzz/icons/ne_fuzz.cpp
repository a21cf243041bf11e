// NE executables: the resource table walk and the icon reads.
#include "fuzz/icons/fuzz_input.h"
#include "iconeditor/model/executable.h"
#include "iconeditor/model/icon_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static icon::fuzz::FuzzInput input;
  static icon::fuzz::QuietUi ui;
  input.set(data, size);
  icon::IconWorkspace ws(ui);
  icon::SlotTable table;
  table.loadedImageCap = 3;
  input.show(table, icon::SourceKind::Executable);
  if (icon::ReadExecutable(ws, table, 0)) {
    for (int i = 0; i < table[0].count(); ++i) icon::EnsureIconLoaded(ws, table, 0, i);
  }
  return 0;
}

// RVL or ICA libraries (chosen by LIBRARY_KIND), read into a slot with a
// small image cap so loading on demand and eviction run too.
#include "fuzz/icons/fuzz_input.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static icon::fuzz::FuzzInput input;
  static icon::fuzz::QuietUi ui;
  input.set(data, size);
  icon::IconWorkspace ws(ui);
  icon::SlotTable table;
  table.loadedImageCap = 3;
  input.show(table, LIBRARY_KIND);
  if (icon::ReadLibrary(ws, table, 0, LIBRARY_KIND)) {
    for (int i = 0; i < table[0].count(); ++i) icon::EnsureIconLoaded(ws, table, 0, i);
  }
  return 0;
}

// RVL or ICA libraries (chosen by LIBRARY_KIND).
#include "fuzz/icons/fuzz_input.h"
#include "iconeditor/model/library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  icon::fuzz::readEveryIcon(data, size, LIBRARY_KIND, [](icon::IconWorkspace& ws, icon::SlotTable& table) {
    return icon::ReadLibrary(ws, table, 0, LIBRARY_KIND);
  });
  return 0;
}

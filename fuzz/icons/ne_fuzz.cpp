// NE executables: the resource table walk and the icon reads.
#include "fuzz/icons/fuzz_input.h"
#include "iconeditor/model/executable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  icon::fuzz::readEveryIcon(data, size, icon::SourceKind::Executable,
                            [](icon::IconWorkspace& ws, icon::SlotTable& table) {
                              return icon::ReadExecutable(ws, table, 0);
                            });
  return 0;
}

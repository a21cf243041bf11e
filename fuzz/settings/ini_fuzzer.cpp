// The INI reader: any bytes parse, and what is written back parses again to
// the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::IniFile ini;
  ini.parse(std::string(reinterpret_cast<const char*>(data), size));
  ini.set("Drives", "C", "/");
  base::IniFile again;
  again.parse(ini.text());
  if (again.get("drives", "c", "") != "/") std::abort();
  return 0;
}

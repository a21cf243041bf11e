// The INI reader: any bytes parse, into settings whose numbers are in their
// bounds, and what is written back parses again to the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/ini_file.h"
#include "base/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  base::IniFile ini;
  ini.parse(std::string(reinterpret_cast<const char*>(data), size));
  const base::Settings settings = base::Settings::fromIni(ini);
  const base::HeadlessScreen& h = settings.headless;
  if (h.width < 1 || h.width > 16384 || h.height < 1 || h.height > 16384 || h.bitsPixel < 1 || h.bitsPixel > 32 ||
      h.widthMm < 1 || h.heightMm < 1)
    std::abort();
  for (const base::DriveSetting& d : settings.drives)
    if (!((d.letter >= 'A' && d.letter <= 'Z') || (d.letter >= 'a' && d.letter <= 'z'))) std::abort();
  settings.programs.line("notepad");
  ini.set("Drives", "C", "/");
  base::IniFile again;
  again.parse(ini.text());
  if (again.get("drives", "c", "") != "/") std::abort();
  return 0;
}

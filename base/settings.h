#pragma once
// The settings of the interpreter family (tavix.ini, user_dirs.h says where),
// typed. A program reads the file once, at start, through processSettings(),
// and hands each part to the code that uses it: the drives to the DOS view,
// the paths to DIRGETWINDOWS and DIRGETSYSTEM, the program map to RUN, the
// logout command to EXITWINDOWS, the screens to the two platforms. Every
// setting has a default, so a missing, unreadable or oversized file, a bad
// number or a key out of range leaves that default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class IniFile;

struct DriveSetting {
  char letter = 0;     // A-Z in either case, as written: "d=" and "d:=" both give 'd'
  std::string folder;  // the host folder as written
};

// [Programs]: what RUN starts for the Windows programs old scripts name.
struct ProgramMap {
  struct Entry {
    std::string name;         // as written: "notepad.exe", "PBRUSH"
    std::string commandLine;  // may be empty: then the map's default stands
  };
  std::vector<Entry> entries;  // in file order

  // The command line for a DOS program name without ".EXE" ("NOTEPAD", any
  // case): the entry "notepad.exe", else "notepad"; none when neither is
  // there with a command line.
  std::optional<std::string> line(std::string_view stem) const;
};

// The screen a run without a display sees.
struct HeadlessScreen {
  uint16_t width = 1024;  // pixels, 1..16384
  uint16_t height = 768;
  uint16_t widthMm = 320;  // 1..65535
  uint16_t heightMm = 240;
  uint16_t bitsPixel = 24;  // 1..32
  bool operator==(const HeadlessScreen&) const = default;
};

struct Settings {
  std::vector<DriveSetting> drives;  // [Drives], in file order; C: is "/" without one
  std::string windowsDir;            // [Paths] Windows=, host or DOS name; "" for the default
  std::string systemDir;             // [Paths] System=
  ProgramMap programs;               // [Programs]
  std::string logout;                // [Session] Logout=; "" for the running desktop's own
  std::optional<long> screenWidthMm;   // [Screen] WidthMM=; none: what the X server reports
  std::optional<long> screenHeightMm;  // [Screen] HeightMM=
  HeadlessScreen headless;           // [Headless]

  static Settings fromIni(const IniFile& ini);
  // "" reads nothing: every default.
  static Settings read(const std::string& path);
};

// This process's settings: the file tavixIniPath() names, read on the first
// call; later calls answer the same object, whatever became of the file.
const Settings& processSettings();

}  // namespace base

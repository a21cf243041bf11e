#pragma once
// The DOS view of the host file system. Scripts name files the DOS way
// (C:\WORK\DEMO.TVX, ..\pics\*.bmp, \TEMP); this maps such names onto the
// host: drive letters map to host folders (C: is / by default), each drive
// keeps its own current directory, names resolve without regard to case,
// wildcards follow DOS rules, stamps come out in the DOS packed formats.
//
// Texts on the DOS side are Windows-1252; host paths are UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class IniFile;
}

namespace dosfs {

// Attributes, as DOS find-first takes and reports them.
enum : uint8_t {
  ATTR_READONLY = 0x01,
  ATTR_HIDDEN = 0x02,  // dot-files on the host
  ATTR_SYSTEM = 0x04,
  ATTR_DIRECTORY = 0x10,
  ATTR_ARCHIVE = 0x20,
};

struct FindEntry {
  std::string name;      // the host name, as DOS would report it (Windows-1252)
  std::string hostPath;  // full host path
  uint32_t size = 0;
  uint16_t date = 0;     // DOS packed date
  uint16_t time = 0;     // DOS packed time
  uint8_t attr = 0;
};

// DOS packed date: day bits 0-4, month 5-8, year-1980 9-15.
// DOS packed time: seconds/2 bits 0-4, minutes 5-10, hours 11-15.
// Times before 1980 (or after 2107) give date 0 and time 0.
void packStamp(int64_t unixSeconds, uint16_t& date, uint16_t& time);
int64_t unpackStamp(uint16_t date, uint16_t time);  // local time

// DOS wildcard match of one name (no directory part): '*' matches the rest of
// the base name or extension, '?' one character (or none at the end of a
// part); "*.*" matches every name, with or without a dot. Case-insensitive.
bool matchWildcard(std::string_view pattern, std::string_view name);
bool hasWildcard(std::string_view name);

class DosFs {
 public:
  // C: is "/", the current drive and its directory follow the process's
  // current directory.
  DosFs();

  // [Drives] of tavix.ini: letter=host folder (C=/, D=/home/me/dos ...).
  void loadSettings(const base::IniFile& ini);
  // Maps a drive to a host folder (absolute). Replaces an earlier mapping.
  void mapDrive(char letter, const std::string& hostRoot);
  bool driveExists(char letter) const;
  std::vector<char> drives() const;       // A..Z, mapped ones only
  std::string driveRoot(char letter) const;  // host folder, "" when unmapped

  // --- current drive and directories ---
  char currentDrive() const;                      // 'A'..'Z'
  bool setCurrentDrive(char letter);              // DISKCHANGE (letter in either case)
  // A drive's current directory in DOS form without drive or leading
  // backslash ("" at the root): what DOS function 47h answers.
  std::optional<std::string> currentDir(char letter) const;
  // The current drive and directory: "C:\home\me", or "C:\" at the root.
  std::string currentDirDos() const;
  // DIRCHANGE: changes the current directory of the drive the path names (the
  // current drive when it names none). The process's working directory
  // follows the current drive's directory, so started programs inherit it.
  bool changeDir(std::string_view dosPath);
  // Follows a change of the process's working directory made elsewhere (a
  // file dialog with CHANGEDIR).
  void syncFromProcess();

  // --- names ---
  // The host path a DOS or host name stands for. Each existing component is
  // found without regard to case when the exact name does not exist; a final
  // component that does not exist is kept as written (so a new file can be
  // created by that name). NAME.EXE also finds an executable NAME. None when
  // the name's drive is not mapped or a directory on the way does not exist.
  std::optional<std::string> toHost(std::string_view path) const;
  // A host path in DOS form: "C:\home\me\work"; the root of a drive "C:\".
  std::string toDos(std::string_view hostPath) const;

  // --- search ---
  // Find-first/find-next over one pattern ("C:\WORK\*.TMP"), sorted by name
  // so results are stable. Attribute 0 finds plain files, read-only
  // included; ATTR_HIDDEN adds dot-files, ATTR_DIRECTORY adds directories
  // (never "." and "..").
  std::vector<FindEntry> find(std::string_view pattern, uint8_t attr) const;

  // --- files ---
  // The packed date and time of a file's last change; false when it cannot be had.
  bool stamp(std::string_view path, uint16_t& date, uint16_t& time) const;
  static bool hostStamp(const std::string& hostPath, uint16_t& date, uint16_t& time);

 private:
  struct Drive {
    std::string root;  // host folder without a trailing slash ("" for "/")
    std::string cwd;   // DOS form, components separated by '\', no leading '\'
    bool mapped = false;
  };
  struct Split {
    char drive = 0;                  // 'A'..'Z'
    bool rooted = false;             // begins with a separator
    std::vector<std::string> parts;  // components as written
  };
  Split split(std::string_view path) const;
  std::optional<std::vector<std::string>> absoluteParts(const Split& s) const;  // "." and ".." folded
  void applyProcessDir();

  Drive drives_[26];
  int current_ = 2;  // C:
};

// The process-wide DOS view, made on first use from tavix.ini [Drives].
DosFs& fs();

}  // namespace dosfs

#pragma once
// The DOS view of the host file system. Scripts name files the DOS way
// (C:\WORK\DEMO.TVX, ..\pics\*.bmp, \TEMP); this maps such names onto the
// host: drive letters map to host folders (C: is / by default), each drive
// keeps its own current directory, names resolve without regard to case,
// wildcards follow DOS rules, stamps come out in the DOS packed formats.
//
// Texts on the DOS side are Windows-1252; host paths are UTF-8. A name the
// kit was given from outside (a command line, the environment, a file
// dialog) is used byte for byte; only names shown to a script are converted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
struct DriveSetting;
}

namespace dosfs {

// Attributes, as DOS find-first takes and reports them.
enum : uint8_t {
  ATTR_READONLY = 0x01,
  ATTR_HIDDEN = 0x02,  // dot-files on the host
  ATTR_SYSTEM = 0x04,  // anything neither a regular file nor a directory (fifos, sockets, devices)
  ATTR_DIRECTORY = 0x10,
  ATTR_ARCHIVE = 0x20,  // never reported: the host keeps no archive bit
};

// A host name as a script is shown it, in Windows-1252: each character
// Windows-1252 lacks (an emoji), each byte that is no UTF-8, each backslash
// (a separator to a script) and each "?" and "*" (wildcards) becomes
// kLostCharacter, "¿". toHost finds the host name again from that spelling
// when no other name of its folder has it. (Not '?': that is a wildcard, and
// the name could not be named.)
inline constexpr char kLostCharacter = '\xBF';
std::string shownName(std::string_view hostName);

struct FindEntry {
  std::string name;      // the host name as shown to a script (shownName)
  std::string hostPath;  // full host path, which reaches the file whatever its name holds
  uint32_t size = 0;     // files of 4 GiB and more report 0xFFFFFFFF
  uint16_t date = 0;     // DOS packed date
  uint16_t time = 0;     // DOS packed time
  uint8_t attr = 0;
};

// DOS packed date: day bits 0-4, month 5-8, year-1980 9-15.
// DOS packed time: seconds/2 bits 0-4, minutes 5-10, hours 11-15.
// Times before 1980 (or after 2107) give date 0 and time 0.
void packStamp(int64_t unixSeconds, uint16_t& date, uint16_t& time);
// Local time; -1 when the words are no valid stamp (date 0, month 13, 31 February, 24:00 ...).
int64_t unpackStamp(uint16_t date, uint16_t time);

// DOS wildcard match of one name (no directory part): '*' matches the rest of
// the base name or extension, '?' one character (or none at the end of a
// part); "*.*" matches every name, with or without a dot. Case-insensitive.
// A name's extension is what follows its last dot; a pattern without a dot
// ("*", "README") matches only names without an extension, as on DOS.
bool matchWildcard(std::string_view pattern, std::string_view name);
bool hasWildcard(std::string_view name);
// The name a wildcard destination gives a found name, as COPY *.TXT *.BAK
// does: for FOO.TXT, "*.BAK" gives FOO.BAK, "X*.TXT" XOO.TXT, "*" and "*.*"
// FOO.TXT. A '?' is written as it stands (DOS then refuses the name).
std::string expandWildcardName(std::string_view pattern, std::string_view found);

// The directory part of a DOS name, everything up to and including its last
// separator (or its "X:" when it has no separator), and the name part after it.
std::string_view directoryPart(std::string_view path);
std::string_view namePart(std::string_view path);
// "NAME.EXE" (any case) without its ".EXE"; none for every other name. A
// Linux program NAME stands for NAME.EXE.
std::optional<std::string_view> withoutExeExtension(std::string_view name);

class DosFs {
 public:
  // C: is "/", the current drive and its directory follow the process's
  // current directory.
  DosFs();

  // The drives of the settings ([Drives]: C=/, D=/home/me/dos ...), in
  // order. Entries that name no existing absolute folder are left out.
  // Afterwards the current drive and directory follow the process's current
  // directory.
  void mapDrives(const std::vector<base::DriveSetting>& drives);
  // Maps a drive to a host folder (absolute, existing; kept as its real
  // path). Replaces an earlier mapping, and the drive's current directory
  // goes back to its root. False (and nothing changes) for a bad letter or folder.
  bool mapDrive(char letter, const std::string& hostRoot);
  bool driveExists(char letter) const;
  std::vector<char> drives() const;          // A..Z, mapped ones only
  std::string driveRoot(char letter) const;  // host folder, "" when unmapped

  // --- current drive and directories ---
  char currentDrive() const;          // 'A'..'Z'
  bool setCurrentDrive(char letter);  // DISKCHANGE (letter in either case)
  // A drive's current directory in DOS form without drive or leading
  // backslash ("" at the root): what DOS function 47h answers.
  std::optional<std::string> currentDir(char letter) const;
  // The host folder of a drive's current directory.
  std::optional<std::string> currentHostDir(char letter) const;
  // The current drive and directory: "C:\home\me", or "C:\" at the root.
  std::string currentDirDos() const;
  // DIRCHANGE: changes the current directory of the drive the path names (the
  // current drive when it names none). The process's working directory
  // follows the current drive's directory, so started programs inherit it.
  // A host path ("/srv/x") changes the current drive when its root holds the
  // path, else the drive with the longest root that does.
  bool changeDir(std::string_view dosPath);
  // Follows a change of the process's working directory made elsewhere (a
  // file dialog with CHANGEDIR): the drive whose root is the longest prefix
  // of it becomes current. False, and nothing changes, when no drive holds it.
  bool syncFromProcess();

  // --- names ---
  // The host path a DOS or host name stands for. Each existing component is
  // found without regard to case when the exact name does not exist; a final
  // component that does not exist is kept as written (so a new file can be
  // created by that name). NAME.EXE also finds an executable NAME. None when
  // the name is empty or holds a zero byte, its drive is not mapped or a
  // directory on the way does not exist. ".." stops at the drive's root.
  // A component with kLostCharacter in it finds the one host name shown so.
  std::optional<std::string> toHost(std::string_view path) const;
  // The host path of a name given from outside (host bytes, UTF-8): the
  // name itself, byte for byte, when anything is there under it (after the
  // current directory when it is relative); else read
  // as toHost reads a DOS name (a drive, either separator, any case, a new
  // final name kept), its components taken as the host bytes they are.
  std::optional<std::string> givenToHost(std::string_view given) const;
  // A host path in DOS form: "C:\home\me\work"; the root of a drive "C:\".
  // The longest matching drive root wins (the current drive on a tie); a
  // path on no drive stays in host form ("/srv/x"), which toHost takes back.
  std::string toDos(std::string_view hostPath) const;

  // --- search ---
  // Find-first/find-next over one pattern ("C:\WORK\*.TMP"), sorted by name
  // so results are stable. Attribute 0 (or ATTR_READONLY) finds plain files,
  // read-only included; ATTR_HIDDEN adds dot-files, ATTR_DIRECTORY adds
  // directories (never "." and ".."), ATTR_SYSTEM other kinds of file. A
  // pattern without wildcards finds that one name, without regard to case.
  std::vector<FindEntry> find(std::string_view pattern, uint8_t attr) const;

  // --- files ---
  // The packed date and time of a file's last change; false when it cannot
  // be had (no such file, or a directory).
  bool stamp(std::string_view path, uint16_t& date, uint16_t& time) const;
  static bool hostStamp(const std::string& hostPath, uint16_t& date, uint16_t& time);
  // The attributes find would report for one host path (read-only, hidden,
  // system, directory); none when nothing is there. Linux deletes and
  // overwrites read-only files, so commands that must not ask this first.
  static std::optional<uint8_t> hostAttributes(const std::string& hostPath);

 private:
  struct Drive {
    std::string root;              // host folder without a trailing slash ("" for "/")
    std::vector<std::string> cwd;  // host names below the root, none at the root
    bool mapped = false;
  };
  struct Split {
    char drive = 0;                  // 'A'..'Z'; 0 for a host path
    bool rooted = false;             // begins with a separator
    std::vector<std::string> parts;  // components as written, in UTF-8
  };
  enum class NameText { Windows1252, Host };  // what a path's components are written in
  Split split(std::string_view path, NameText text) const;
  std::optional<std::vector<std::string>> absoluteParts(const Split& s) const;  // "." and ".." folded
  std::optional<std::string> resolve(const Split& s) const;                     // the host path
  bool assignDrive(char letter, const std::string& hostRoot);                   // mapDrive without the chdir
  const Drive* drive(char letter) const;                                        // either case; null when unmapped
  // Where a normalised host path lies: on `preferred` when its root holds
  // the path, else on the drive with the longest root that does (the current
  // drive on a tie). None when no drive holds it.
  struct Place {
    int drive;
    std::vector<std::string> names;  // below the drive's root
  };
  std::optional<Place> place(const std::string& hostPath, int preferred = -1) const;
  bool applyProcessDir();  // chdir to the current drive's directory

  Drive drives_[26];
  int current_ = 2;  // C:
};

// The process-wide DOS view, made on first use from the process's settings
// (base::processSettings()).
DosFs& fs();

}  // namespace dosfs

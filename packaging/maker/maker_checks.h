#pragma once
// TVX_make's checks and the making itself. Each returns 1 on success and 0
// after it has shown its own message in a box owned by the window given.
#include <cstdint>
#include <optional>
#include <string>

namespace packaging::maker {

// Whoever owns the boxes: a step dialog, or standard error.
class Boxes {
 public:
  virtual ~Boxes() = default;
  // MessageBox: the MB_ style given; the ID of the answer.
  virtual int messageBox(const std::string& text, const std::string& caption, uint32_t style) = 0;
};

// How a name reached the maker: typed in its window (Windows-1252, DOS or
// host form), or given on its command line (host bytes, used as they are).
enum class NameSource { Typed, CommandLine };

// OpenFile with OF_EXIST: the host path of an existing file a name (DOS or
// host form) stands for; none for a directory or no file.
std::optional<std::string> findExistingFile(const std::string& name, NameSource source = NameSource::Typed);
// The same for a host path, taken as it is.
std::optional<std::string> findExistingHostFile(const std::string& path);
// Why such a name or path leads to no file that can be read ("Is a
// directory", "Not a regular file", ...), for a command line to say.
std::string whyNoFile(const std::string& name, NameSource source);
std::string whyNoHostFile(const std::string& path);

// The paths of one pass, as the program keeps them. The first two are the
// host paths the checks resolved; then the output's name as typed, and the
// host path it stands for (empty when it leads nowhere).
struct MakerState {
  std::string achTavixFilename;
  std::string achScriptFilename;
  std::string achFinalFilename;
  std::string finalHostPath;
};

// The template: its identity text at the identity offset (first 41
// characters) and a zero reserved word.
int checkTavix(Boxes& window, MakerState& state, const std::string& resolvedPath);
// The script: that it opens, and is no longer than a runtime image runs.
int checkScript(Boxes& window, MakerState& state, const std::string& resolvedPath);
// The output: asks before an existing file is overwritten (when asked to).
int checkFinalExe(Boxes& window, MakerState& state, const std::string& name, bool askBeforeOverwrite = true,
                  NameSource source = NameSource::Typed);
// Writes the runtime image from the state's three paths.
int makeFinalExe(Boxes& window, const MakerState& state);

}  // namespace packaging::maker

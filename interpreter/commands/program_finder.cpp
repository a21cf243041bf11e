/*
 * Turns a RUN command line into a host executable with its arguments, or into a notice for the
 * user. ProgramSearch::current gathers the places to look, findProgram splits the line and tries
 * them in turn until one gives an executable, and missingProgramNotice repeats the splitting and
 * the map lookup for a line that gave nothing. Command lines come in as Windows-1252 and calls go
 * out as UTF-8, while the notice stays in Windows-1252.
 */
#include "interpreter/commands/program_finder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "base/cp1252.h"
#include "base/program_name.h"
#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"
#include "interpreter/commands/host_programs.h"
#include "interpreter/commands/program_map.h"

namespace interp {
namespace {

// The kit's programs, as the build names them.
constexpr std::string_view kKitPrograms[] = {"tavix",     "TVX_make", "TVX_embd", "ravelle", "dimension",
                                             "transfer",  "winclose", "stampw",   "winhelp"};

bool hasDirectory(std::string_view name) { return name.find_first_of("\\/:") != std::string_view::npos; }

// "C:\KIT\TRANSFER.EXE" -> "TRANSFER"
std::string_view stemOf(std::string_view name) {
  name = dosfs::namePart(name);
  return dosfs::withoutExeExtension(name).value_or(name);
}

// Matches without regard to case but builds the path from the list's own spelling, so TVX_MAKE
// finds TVX_make. A kit program that is not there as an executable gives none, and findProgram
// goes on to its other sources.
std::optional<std::string> kitProgram(std::string_view stem, const std::string& kitDir) {
  for (std::string_view kit : kKitPrograms)
    if (dosfs::equalIgnoringCase(kit, stem)) {
      std::string path = kitDir + "/" + std::string(kit);
      if (isExecutableFile(path)) return path;
    }
  return std::nullopt;
}

std::optional<std::string> throughDosfs(std::string_view name) {
  std::optional<std::string> host = dosfs::fs().toHost(name);
  if (host && isExecutableFile(*host)) return host;
  return std::nullopt;
}

std::optional<std::string> onPath(std::string_view name, std::string_view pathList) {
  std::string utf8 = base::cp1252ToUtf8(name);
  std::string stem = base::cp1252ToUtf8(stemOf(name));
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  // XTERM.EXE is tried as XTERM.EXE, XTERM, xterm.exe and xterm, and the first hit wins.
  for (const std::string& candidate : {utf8, stem, lower(utf8), lower(stem)})
    if (auto found = findOnPath(candidate, pathList)) return found;
  return std::nullopt;
}

// "C:\WORK\NEW.TVX", "..\PICS\A.BMP": no other program reads a DOS name.
bool isDosPath(std::string_view word) {
  // Setting bit 0x20 folds ASCII capitals onto small letters: 'C' is 0x43 and becomes 0x63, 'c'. A
  // drive without a slash after it, as in C:NEW.TVX, does not count.
  const bool drive = word.size() >= 3 && ((word[0] | 0x20) >= 'a' && (word[0] | 0x20) <= 'z') && word[1] == ':' &&
                     (word[2] == '\\' || word[2] == '/');
  return drive || word.find('\\') != std::string_view::npos;
}

// A word naming a file goes as its host path: an existing one, or a new one
// written in DOS form in a folder that exists (a script about to be made in
// the editor). Other words go as they are.
std::string hostArgument(const std::string& word) {
  std::optional<std::string> host = dosfs::fs().toHost(word);
  struct stat info {};
  if (host && (stat(host->c_str(), &info) == 0 || isDosPath(word))) return *host;
  return base::cp1252ToUtf8(word);
}

}  // namespace

ProgramSearch ProgramSearch::current(const base::Settings& settings) {
  ProgramSearch s;
  s.kitDir = base::programDirectory();
  // With an empty directory kitProgram would look in the root, as in /tavix.
  if (s.kitDir.empty()) s.kitDir = ".";
  const char* path = std::getenv("PATH");
  s.pathList = path ? path : "/usr/local/bin:/usr/bin:/bin";
  s.programs = settings.programs;
  return s;
}

std::optional<ProgramCall> findProgram(std::string_view commandLine, const ProgramSearch& search) {
  std::vector<std::string> words = splitCommandLine(commandLine);
  if (words.empty()) return std::nullopt;
  // Copied because stem is a view into it, and erasing words[0] moves the later words down.
  const std::string requested = words[0];
  words.erase(words.begin());
  const std::string_view stem = stemOf(requested);

  ProgramCall call;
  // winhelp is both a kit program and a name with map defaults; with the kit asked first, the map
  // serves it only when the kit's own is absent.
  if (std::optional<std::string> kit = kitProgram(stem, search.kitDir)) {
    call.program = *kit;
    call.kitProgram = true;
    for (const std::string& w : words) call.args.push_back(base::cp1252ToUtf8(w));
    return call;
  }
  std::optional<std::string> program;
  if (hasDirectory(requested)) program = throughDosfs(requested);
  if (!program) {
    // A path that dosfs could not resolve still reaches the map by its stem, so
    // C:\WINDOWS\NOTEPAD.EXE can start a text editor. When a mapped name has nothing installed,
    // program stays empty and the PATH branch is not taken.
    if (isMapped(stem, search.programs)) {
      if (auto mapped = mappedCommand(stem, search.programs, search.pathList)) {
        program = mapped->front();
        // The map's own arguments, such as --no-daemon, go before those of the script.
        call.args.assign(mapped->begin() + 1, mapped->end());
      }
    } else if (!hasDirectory(requested)) {
      program = onPath(requested, search.pathList);
    }
  }
  if (!program) return std::nullopt;
  call.program = *program;
  for (const std::string& w : words) call.args.push_back(hostArgument(w));
  return call;
}

// Meant for a line findProgram gave nothing for: it does not try a path through dosfs, so asked
// alone it could report a program that does start.
std::optional<std::string> missingProgramNotice(std::string_view commandLine, const ProgramSearch& search) {
  std::vector<std::string> words = splitCommandLine(commandLine);
  if (words.empty()) return std::nullopt;
  const std::string_view stem = stemOf(words[0]);
  if (kitProgram(stem, search.kitDir) || !isMapped(stem, search.programs)) return std::nullopt;
  if (mappedCommand(stem, search.programs, search.pathList)) return std::nullopt;
  std::string lower(stem);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // An entry of the settings is a single candidate, the defaults are several, hence the two
  // wordings.
  const bool fromSettings = search.programs.line(stem).has_value();
  std::string looked;
  for (const std::string& candidate : mappedCandidates(stem, search.programs))
    looked += (looked.empty() ? "" : ", ") + base::utf8ToCp1252(candidate);
  std::string notice = "No program was found to run for " + words[0] + ".\n";
  notice += fromSettings ? "tavix.ini names " + looked + " for it, which is not installed.\n"
                         : "Looked for: " + looked + ".\n";
  notice += "Install " + std::string(fromSettings ? "it" : "one of them") +
            ", or name the program to use in ~/.config/tavix/tavix.ini:\n"
            "[Programs]\n" + lower + ".exe=COMMAND\n"
            "(programs.md in the kit's documentation tells more)";
  return notice;
}

}  // namespace interp

#include "interpreter/commands/program_map.h"

#include <array>

#include "base/settings.h"
#include "dosfs/ascii_case.h"
#include "interpreter/commands/host_programs.h"

namespace interp {
namespace {

struct DefaultProgram {
  std::string_view stem;
  std::array<const char*, 10> candidates;  // command lines, best first; nullptr ends the list early
};

// In the order a user of each desktop would expect to find them. The two
// image editors' lists hold the same programs, each in its own order.
// Notepad and Write both edited scripts, which are plain text.
constexpr std::array<const char*, 10> kTextEditors = {"gedit", "gnome-text-editor", "kate",       "kwrite",  "mousepad",
                                                      "pluma", "xed",               "featherpad", "leafpad", "geany"};
constexpr DefaultProgram kDefaults[] = {
    {"notepad", kTextEditors},
    {"write", kTextEditors},
    {"pbrush", {"kolourpaint", "pinta", "mtpaint", "gimp", "krita"}},
    {"psp", {"gimp", "krita", "pinta", "kolourpaint", "mtpaint"}},
    {"winfile", {"nautilus", "dolphin", "thunar", "pcmanfm", "pcmanfm-qt", "nemo", "caja"}},
    {"setup", {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "lxqt-config",
               "mate-control-center", "cinnamon-settings"}},
    {"winsetup", {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "lxqt-config",
                  "mate-control-center", "cinnamon-settings"}},
    {"winhelp", {"yelp", "khelpcenter"}},
};
constexpr const char* kLastResort = "xdg-open";

// A command line of the map with its program found: a path as it stands, a
// bare name on PATH.
std::optional<std::vector<std::string>> resolveCommand(std::string_view utf8Line, std::string_view pathList) {
  std::vector<std::string> words = splitCommandLine(utf8Line);
  if (words.empty()) return std::nullopt;
  std::optional<std::string> program;
  if (words[0].find('/') != std::string::npos) {
    if (isExecutableFile(words[0])) program = words[0];
  } else {
    program = findOnPath(words[0], pathList);
  }
  if (!program) return std::nullopt;
  words[0] = *program;
  return words;
}

const DefaultProgram* defaultFor(std::string_view stem) {
  for (const DefaultProgram& d : kDefaults)
    if (dosfs::equalIgnoringCase(d.stem, stem)) return &d;
  return nullptr;
}

}  // namespace

bool isMapped(std::string_view stem, const base::ProgramMap& map) {
  return map.line(stem) || defaultFor(stem);
}

std::vector<std::string> mappedCandidates(std::string_view stem, const base::ProgramMap& map) {
  if (std::optional<std::string> line = map.line(stem)) return {*line};
  const DefaultProgram* d = defaultFor(stem);
  if (!d) return {};
  std::vector<std::string> names;
  for (const char* candidate : d->candidates) {
    if (!candidate) break;
    names.emplace_back(candidate);
  }
  names.emplace_back(kLastResort);
  return names;
}

std::optional<std::vector<std::string>> mappedCommand(std::string_view stem, const base::ProgramMap& map,
                                                      std::string_view pathList) {
  if (std::optional<std::string> line = map.line(stem)) return resolveCommand(*line, pathList);
  const DefaultProgram* d = defaultFor(stem);
  if (!d) return std::nullopt;
  for (const char* candidate : d->candidates) {
    if (!candidate) break;
    if (auto command = resolveCommand(candidate, pathList)) return command;
  }
  return resolveCommand(kLastResort, pathList);
}

}  // namespace interp

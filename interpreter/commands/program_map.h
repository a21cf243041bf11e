#pragma once
// The program map: the Windows programs scripts start by their DOS names
// (Notepad, Write, Paintbrush, Paint Shop Pro, File Manager, Setup, the help
// program) and what stands in for them here. The settings say it first
// (base::ProgramMap, from tavix.ini):
//
//   [Programs]
//   notepad.exe=mousepad
//   winfile.exe=/usr/bin/thunar --no-daemon
//
// Without an entry, the first common Linux program of its kind that is
// installed, else xdg-open, which hands a file to the desktop's own choice.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
struct ProgramMap;
}

namespace interp {

// Whether the map knows a program named by its DOS name without directory
// and without ".EXE", in any case ("NOTEPAD"): an entry of the settings, or one
// of the programs it has defaults for. A name it knows is looked for nowhere
// else: PATH has a "write" of its own that is no word processor.
bool isMapped(std::string_view stem, const base::ProgramMap& map);

// The command for a program named by its DOS name without directory and
// without ".EXE", in any case ("NOTEPAD"): the program as a host path, then
// the map's own arguments. None when the name is not in the map, or when
// what it maps to is not installed (an entry of the settings is not replaced
// by a default behind the user's back).
std::optional<std::vector<std::string>> mappedCommand(std::string_view stem, const base::ProgramMap& map,
                                                      std::string_view pathList);

// What mappedCommand looks for, in order, for a name the map knows: the
// settings' command line, or the programs of its kind and then xdg-open.
std::vector<std::string> mappedCandidates(std::string_view stem, const base::ProgramMap& map);

}  // namespace interp

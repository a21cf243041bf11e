#pragma once
// What the kit's static check (the one tavix --check runs) found in a
// script, as TVX_make reports it: lines on standard error, or a box that
// asks whether to make the program all the same. The check itself is given
// by the program, which links the interpreter's reader.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace packaging::maker {

struct ScriptFinding {
  bool error = true;  // else a warning, which never holds the program back
  size_t line = 1;
  std::string text;    // what is wrong there, Windows-1252
  std::string asLine;  // "FILE:LINE:COLUMN: error: TEXT"
};

// The findings in a script (its host path, and the name to report it by).
using ScriptCheck = std::function<std::vector<ScriptFinding>(const std::string& hostPath, const std::string& shownName)>;

bool anyError(const std::vector<ScriptFinding>& findings);

// The question a window asks before it makes a program of a script with
// errors: its first errors by line, how many more, and "make it anyway?".
std::string makeAnywayQuestion(const std::string& scriptName, const std::vector<ScriptFinding>& findings);

}  // namespace packaging::maker

#include "packaging/maker/script_findings.h"

#include <algorithm>

namespace packaging::maker {
namespace {

constexpr size_t kErrorsListed = 8;  // a box with more would outgrow the screen

}  // namespace

bool anyError(const std::vector<ScriptFinding>& findings) {
  return std::any_of(findings.begin(), findings.end(), [](const ScriptFinding& f) { return f.error; });
}

std::string makeAnywayQuestion(const std::string& scriptName, const std::vector<ScriptFinding>& findings) {
  std::string text = scriptName + " stops where a statement cannot run:\n\n";
  size_t errors = 0;
  for (const ScriptFinding& f : findings) {
    if (!f.error) continue;
    if (++errors <= kErrorsListed) text += "Line " + std::to_string(f.line) + ": " + f.text + "\n";
  }
  if (errors > kErrorsListed) text += "... and " + std::to_string(errors - kErrorsListed) + " more.\n";
  return text + "\nMake the program anyway?";
}

}  // namespace packaging::maker

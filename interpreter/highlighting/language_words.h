#pragma once
// The words of the language as the interpreter's tables hold them: the
// statements (END among them), the commands and every keyword an argument
// or a statement reads. The syntax files of the desktop's editors are made
// from these, so they cannot drift from what the interpreter reads.
#include <string>
#include <vector>

namespace highlighting {

struct LanguageWords {
  std::vector<std::string> statements;  // in capitals, table order
  std::vector<std::string> commands;
  std::vector<std::string> keywords;    // sorted, each once, none that is a statement or command
};

LanguageWords languageWords();

}  // namespace highlighting

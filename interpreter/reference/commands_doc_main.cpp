// Writes docs/commands.md from the interpreter's tables and the description
// file; fails, naming every gap, when a statement or command is not described.
#include <fstream>
#include <iostream>
#include <sstream>

#include "interpreter/reference/command_reference.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tvx-commands-doc DESCRIPTIONS OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "tvx-commands-doc: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto descriptions = interp::reference::parseDescriptions(text.str());
  const auto problems = interp::reference::checkDescriptions(descriptions);
  for (const std::string& p : problems) std::cerr << argv[1] << ": " << p << "\n";
  if (!problems.empty()) return 1;
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << interp::reference::renderReference(descriptions);
  out.close();
  if (!out) {
    std::cerr << "tvx-commands-doc: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

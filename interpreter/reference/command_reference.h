#pragma once
// The command reference (docs/commands.md), made from the interpreter's own
// statement, command and keyword tables plus a description file, so that
// the syntax, the keywords and their values can never differ from what the
// interpreter reads.
#include <string>
#include <vector>

namespace interp::reference {

// One entry of the description file:
//   === Group title
//   == NAME arg arg ...      (one name per value the syntax program reads)
//   text lines (markdown); "syntax: ..." for a statement's own syntax;
//   "error: "Message text" why" for each run-time error; an example
//   indented by four spaces.
struct Description {
  std::string group;
  std::string name;
  std::vector<std::string> argNames;
  std::vector<std::string> syntax;  // statements only
  std::vector<std::string> text;
  std::vector<std::string> errors;  // the message texts, in order
  std::vector<std::string> errorWhy;
  int line = 0;
};

std::vector<Description> parseDescriptions(const std::string& fileText);

// Everything that does not fit the tables: a statement or command without a
// description, a description of no such name, argument names that do not
// match the syntax program, an error text the interpreter does not have, a
// missing example. Empty when the file is complete.
std::vector<std::string> checkDescriptions(const std::vector<Description>& descriptions);

// The whole document, in the description file's order.
std::string renderReference(const std::vector<Description>& descriptions);

// A command's syntax as a script writes it, from its syntax program:
// "DRAWSIZEDBITMAP(x1,y1, x2,y2, file)".
std::string commandSyntax(const Description& d);

}  // namespace interp::reference

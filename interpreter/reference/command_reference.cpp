/*
 * Joins hand-written descriptions with the interpreter's tables to make the Markdown reference.
 * The text is parsed into entries, which can then be checked against the tables or rendered. A
 * command's syntax and argument table come from its syntax program, with the entry supplying the
 * argument names in order; a statement has no program, so its own syntax lines are used. Rendering
 * does not run the check and prints "?" where an argument name is lacking, so problems have to be
 * looked at before the output is used.
 */
#include "interpreter/reference/command_reference.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "interpreter/core/command_table.h"
#include "interpreter/core/messages.h"
#include "interpreter/core/operand_kinds.h"

namespace interp::reference {
namespace {

// END is read by the statement loop itself, before the statement table.
bool isStatement(const std::string& name) {
  if (name == "END") return true;
  for (const KeywordEntry* k = kStatements; k->key; ++k)
    if (name == k->keyword.name) return true;
  return false;
}

// The result points into kCommandTable. Null means the name is no command, and callers then fall
// back on the entry's own syntax lines.
const SyntaxProgram* programOf(const std::string& name) {
  for (const Command& c : kCommandTable)
    if (name == c.name) return &c.program;
  return nullptr;
}

// The program's operations in order, and those that read a value.
struct ProgramShape {
  std::vector<Op> ops;  // Open, Close, Comma and value operations, in order
  // The nth value operation in ops is the nth entry here, and takes the nth argument name of a
  // description.
  std::vector<SyntaxOp> operands;
};

ProgramShape shapeOf(const SyntaxProgram& program) {
  ProgramShape s;
  for (const SyntaxOp* op = program.ops; op->op != Op::Call; ++op) {
    const OperandKind& kind = operandKind(op->op);
    // Skipped before either list grows, so a constant needs no argument name and leaves no gap in
    // the printed syntax.
    if (!kind.written) continue;  // a constant of the command
    if (kind.value) s.operands.push_back(*op);
    s.ops.push_back(op->op);
  }
  return s;
}

// What an argument is, from its kind's descriptor; a keyword's list follows.
std::string kindOf(const SyntaxOp& o) {
  std::string s = operandKind(o.op).reference;
  if (o.op == Op::Keyword) {
    // The first keyword follows the kind after a blank and later ones after a comma: two keywords
    // A and B with values 1 and 2 add " `A` = 1, `B` = 2".
    const char* sep = " ";
    for (const KeywordEntry* k = o.keywords; k->key; ++k) {
      s += sep + std::string("`") + k->keyword.name + "` = " + std::to_string(k->keyword.value);
      sep = ", ";
    }
  }
  return s;
}

// The errors reading the arguments can give, from their kinds' descriptors,
// each once, in the order the operations meet them.
std::vector<Msg> argumentErrors(const SyntaxProgram& program) {
  // Unlike shapeOf, this also walks the operations that are not written in a script, since their
  // kinds may list messages too. The linear search keeps the order of first meeting, which a set
  // would lose.
  std::vector<Msg> out;
  for (const SyntaxOp* op = program.ops; op->op != Op::Call; ++op)
    for (const Msg* m = operandKind(op->op).messages; *m != Msg::None; ++m)
      if (std::find(out.begin(), out.end(), *m) == out.end()) out.push_back(*m);
  return out;
}

// The whole text has to match, capitals and punctuation included.
bool isMessage(const std::string& text) {
  for (int m = 1; m < static_cast<int>(Msg::Count); ++m)
    if (text == messageText(static_cast<Msg>(m))) return true;
  return false;
}

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  // Without this return a blank string would pass npos to substr as its start, which throws.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A reverse search from position 0 can match only there, so the rest of the string is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The reasons run parallel to errors and are read by the same index, so why must be at least as
// long. With nothing to list, even the heading is left out.
void writeErrors(std::ostream& out, const std::vector<std::string>& errors, const std::vector<std::string>& why,
                 const std::vector<std::string>& argErrors) {
  if (errors.empty() && argErrors.empty()) return;
  out << "\nErrors:\n\n";
  for (size_t i = 0; i < errors.size(); ++i)
    out << "- \"" << errors[i] << "\"" << (why[i].empty() ? "" : ": " + why[i]) << "\n";
  if (argErrors.empty()) return;
  out << "- in the arguments:";
  const char* sep = " ";
  for (const std::string& e : argErrors) {
    out << sep << "\"" << e << "\"";
    sep = ", ";
  }
  out << "\n";
}

}  // namespace

std::vector<Description> parseDescriptions(const std::string& fileText) {
  std::vector<Description> out;
  std::string group;
  std::istringstream in(fileText);
  std::string line;
  // Counting in the loop header includes the lines that are skipped, so an entry's number is its
  // real place in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // This holds inside an entry as well: an example line can start with "#" only after its
    // indent.
    if (startsWith(line, "#")) continue;
    if (startsWith(line, "=== ")) {
      group = trim(line.substr(4));
    } else if (startsWith(line, "== ")) {
      Description d;
      // The group is copied from the last "=== " line, so one such line serves all entries up to
      // the next.
      d.group = group;
      d.line = number;
      std::istringstream words(line.substr(3));
      words >> d.name;
      for (std::string w; words >> w;) d.argNames.push_back(w);
      out.push_back(std::move(d));
    } else if (out.empty()) {
      continue;  // text before the first entry: the file's own notes
    } else if (startsWith(line, "syntax: ")) {
      out.back().syntax.push_back(trim(line.substr(8)));
    } else if (startsWith(line, "error: \"")) {
      // The text starts at 8, after the opening quote. For `error: "Syntax error" if empty` the
      // closing quote is at 20, giving 12 characters and the reason "if empty". Without a closing
      // quote the rest of the line is the text and the reason is empty; both lists grow either way
      // and stay parallel.
      const size_t close = line.find('"', 8);
      out.back().errors.push_back(line.substr(8, close == std::string::npos ? std::string::npos : close - 8));
      out.back().errorWhy.push_back(close == std::string::npos ? "" : trim(line.substr(close + 1)));
    } else {
      out.back().text.push_back(line);
    }
  }
  // Blank lines that separate an entry from the next are dropped, while those between paragraphs
  // stay.
  for (Description& d : out)
    while (!d.text.empty() && trim(d.text.back()).empty()) d.text.pop_back();
  return out;
}

// The check runs both ways, from the tables to the descriptions and back. It collects every
// problem instead of stopping at the first, and an empty result means none was found.
std::vector<std::string> checkDescriptions(const std::vector<Description>& descriptions) {
  std::vector<std::string> problems;
  auto described = [&](const std::string& name) {
    return std::any_of(descriptions.begin(), descriptions.end(), [&](const Description& d) { return d.name == name; });
  };
  for (const KeywordEntry* k = kStatements; k->key; ++k)
    if (!described(k->keyword.name)) problems.push_back(std::string("statement ") + k->keyword.name + " has no description");
  if (!described("END")) problems.push_back("statement END has no description");
  for (const KeywordEntry* k = kCommands; k->key; ++k)
    if (!described(k->keyword.name)) problems.push_back(std::string("command ") + k->keyword.name + " has no description");

  std::vector<std::string> seen;
  for (const Description& d : descriptions) {
    const std::string where = "line " + std::to_string(d.line) + ", " + d.name + ": ";
    if (std::find(seen.begin(), seen.end(), d.name) != seen.end()) problems.push_back(where + "described twice");
    // Added after the test, so the first entry of a name passes and each later one is reported
    // with its own line.
    seen.push_back(d.name);
    if (const SyntaxProgram* program = programOf(d.name)) {
      // Only values are counted, not punctuation: a program of Open, value, Comma, value, Close
      // wants two names.
      const size_t wanted = shapeOf(*program).operands.size();
      if (d.argNames.size() != wanted)
        problems.push_back(where + std::to_string(d.argNames.size()) + " argument names for the " +
                           std::to_string(wanted) + " values it reads");
    } else if (isStatement(d.name)) {
      if (d.syntax.empty()) problems.push_back(where + "a statement needs a syntax: line");
    } else {
      problems.push_back(where + "neither a statement nor a command of the interpreter");
    }
    // The renderer compares these texts with the argument errors to avoid listing one twice, which
    // works only when they match the messages exactly.
    for (const std::string& e : d.errors)
      if (!isMessage(e)) problems.push_back(where + "\"" + e + "\" is not one of the interpreter's messages");
    // The same four blanks mark where the renderer starts the example.
    if (std::none_of(d.text.begin(), d.text.end(), [](const std::string& l) { return startsWith(l, "    "); }))
      problems.push_back(where + "no example (a line indented by four spaces)");
  }
  return problems;
}

// For a statement this gives just the first syntax line, or the bare name if there is none;
// renderReference writes all the lines itself.
std::string commandSyntax(const Description& d) {
  const SyntaxProgram* program = programOf(d.name);
  if (!program) return d.syntax.empty() ? d.name : d.syntax.front();
  const ProgramShape s = shapeOf(*program);
  std::string out = d.name;
  size_t arg = 0;
  for (size_t i = 0; i < s.ops.size(); ++i) {
    // With the names x and y, the operations Open, value, Comma, value, Close give "NAME(x, y)".
    switch (s.ops[i]) {
      case Op::Open: out += "("; break;
      case Op::Close: out += ")"; break;
      case Op::Comma: out += ", "; break;
      default:
        if (i == 0) out += " ";  // GOSUB label: no parentheses
        out += arg < d.argNames.size() ? d.argNames[arg] : "?";
        ++arg;
    }
  }
  return out;
}

std::string renderReference(const std::vector<Description>& descriptions) {
  std::ostringstream out;
  out << "# Statements and commands\n\n"
         "Every statement and command of the language, with its syntax, its\n"
         "arguments, the keywords it takes and their values, its results and the\n"
         "errors it can stop a script with. Names are matched without regard to\n"
         "case (`DrawRectangle` is DRAWRECTANGLE); blanks and `{ comments }` may\n"
         "stand between all parts. The language guide (language.md) tells how a\n"
         "script runs.\n\n"
         "Commands that deal with the outside world (files, windows, the\n"
         "clipboard, menu items) do not stop the script when they are refused:\n"
         "they write 1 (done) or 0 (refused) into their last argument. The errors\n"
         "listed stop the script with that text (the language guide, Errors).\n";
  std::string group;
  for (const Description& d : descriptions) {
    // Entries keep the order given, so a group that is interrupted by another gets its heading
    // again when it returns.
    if (d.group != group) {
      group = d.group;
      out << "\n## " << group << "\n";
    }
    out << "\n### " << d.name << "\n\n";
    const SyntaxProgram* program = programOf(d.name);
    if (program) {
      out << "    " << commandSyntax(d) << "\n";
    } else {
      for (const std::string& l : d.syntax) out << "    " << l << "\n";
    }
    // The prose, then the arguments, then the example that ends the entry.
    const auto example = std::find_if(d.text.begin(), d.text.end(), [](const std::string& l) { return startsWith(l, "    "); });
    // Steps back over the blank lines before the example, or from the end of the text when there
    // is none, so that prose and heading are not separated by extra blanks.
    auto proseEnd = example;
    while (proseEnd != d.text.begin() && trim(*(proseEnd - 1)).empty()) --proseEnd;
    if (proseEnd != d.text.begin()) out << "\n";
    for (auto l = d.text.begin(); l != proseEnd; ++l) out << *l << "\n";
    std::vector<std::string> argErrors;
    if (program) {
      const ProgramShape s = shapeOf(*program);
      if (!s.operands.empty()) {
        out << "\n| argument | what it is |\n|---|---|\n";
        for (size_t i = 0; i < s.operands.size(); ++i)
          out << "| " << (i < d.argNames.size() ? d.argNames[i] : "?") << " | " << kindOf(s.operands[i]) << " |\n";
      }
      // A message the description lists itself, perhaps with a reason, is left out of the general
      // arguments line.
      for (Msg m : argumentErrors(*program))
        if (std::find(d.errors.begin(), d.errors.end(), messageText(m)) == d.errors.end())
          argErrors.push_back(messageText(m));
    }
    if (example != d.text.end()) {
      out << "\nExample:\n\n";
      // All text from the first indented line on belongs to the example, so prose placed after it
      // is printed here too.
      for (auto l = example; l != d.text.end(); ++l) out << *l << "\n";
    }
    writeErrors(out, d.errors, d.errorWhy, argErrors);
  }
  return out.str();
}

}  // namespace interp::reference

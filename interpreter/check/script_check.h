#pragma once
// The static check of a script: every statement read as the interpreter
// reads it (the one reader, with tables of the check's own), nothing run.
// Errors are failures the interpreter gives when that statement runs;
// warnings point at what reads as meant but will not work as written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace interp::check {

struct Finding {
  enum class Severity { Error, Warning };
  Severity severity = Severity::Error;
  size_t line = 1, column = 1;  // 1-based; the column counts bytes
  std::string text;
  size_t statementLine = 1;  // the line of the statement it is about
  // The same as positions of the script buffer (position 1 is the file's
  // first byte): where it points, and the statement's first byte.
  size_t at = 1, statement = 1;
};

// The findings of one script's text, in the order of their lines.
std::vector<Finding> checkScript(std::string_view script);

// "FILE:LINE:COLUMN: error: TEXT", as compilers write them.
std::string findingLine(std::string_view file, const Finding& f);

}  // namespace interp::check

#pragma once
// The values a command's operands give when its record runs, one for each
// operation of its program that reads a value, in order: what the handler's
// parameters are taken from (command_binding.h). Which member holds the
// value is the operation's, and the row's check makes the handler read
// that one.
#include <cstdint>

#include "interpreter/core/command_context.h"

namespace interp {

struct Arg {
  uint16_t number;  // NUM, KEYWORD, PRESET, NUMREL and STRREL (the relation), LABEL (its index)
  Point point;
  gdi::ColorRef color;
  Text text;
  uint16_t* numeric;  // NUMVAR
  StringVar string;   // STRVAR
};

// No member initialisers: a block is made each time a command runs, and
// only the values its program reads are written.
struct ArgBlock {
  static constexpr int kMax = 16;
  Arg arg[kMax];
  int count;
};

}  // namespace interp

#pragma once
// Keyword lists: names in capitals with a 16-bit value, ended by an entry
// with an empty name. The statement table, the command table and the
// keyword arguments of commands are all keyword lists, searched linearly in
// table order straight against the script text.
#include <cstdint>

namespace interp {

struct Keyword {
  const char* name;  // capitals; "" ends the list
  uint16_t value;
};

}  // namespace interp

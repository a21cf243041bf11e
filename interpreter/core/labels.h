#pragma once
// The label table, filled once at start-up by one pass over the script, and
// the lookup that GOTO, GOSUB and the event lists use.
#include <cstdint>
#include <optional>
#include <vector>

#include "interpreter/core/scanner.h"

namespace interp {

class Labels {
 public:
  static constexpr size_t kMax = 500;

  // Records every label and zero-terminates every literal outside comments.
  bool collect(Scanner& s);

  // The label whose name stands at p; "Label not found" otherwise. p moves past the name.
  bool find(Scanner& s, Pos& p, uint16_t& index) const;
  Pos position(uint16_t index) const { return entries_[index]; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<Pos> entries_;  // positions of the names' first characters
};

}  // namespace interp

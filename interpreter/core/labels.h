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
  bool find(Scanner& s, Pos& p, uint16_t& index) const {  // inline: every GOTO and GOSUB asks it
    const NameKey key = s.nameKey(p);
    const Entry* e = s.findName(entries_.data(), entries_.size(), key, p);
    if (!e) return s.fail(Msg::LabelNotFound, p);
    index = static_cast<uint16_t>(e - entries_.data());
    p += key.length;
    return true;
  }
  Pos position(uint16_t index) const { return entries_[index].name; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t key;  // NameKey::packed: a lookup passes over most entries on one comparison
    Pos name;     // the position of the name's first character
  };
  std::vector<Entry> entries_;
};

}  // namespace interp

/*
 * Walks the buffer once up to the end mark, stepping over comments and literals whole so that
 * label-like text inside them is not recorded.
 */
#include "interpreter/core/labels.h"

namespace interp {

bool Labels::collect(Scanner& s) {
  entries_.clear();
  entries_.reserve(kMax);
  Pos p = 0;
  for (;;) {
    uint8_t c = s.at(p);
    if (c == kEOT) return true;
    if (c == '{') {
      if (!s.skipComment(p)) return false;
      continue;
    }
    if (c == '"') {
      Pos start;
      uint16_t length;
      if (!s.stringLiteral(p, start, length)) return false;
      continue;
    }
    Pos after = p;
    if (s.labelDefinition(after)) {
      const NameKey key = s.nameKey(p);
      // Searched before the size test, so a duplicate met with a full table reports
      // LabelMultidefined, not TooManyLabels.
      if (s.findName(entries_.data(), entries_.size(), key, p)) return s.fail(Msg::LabelMultidefined, p);
      if (entries_.size() >= kMax) return s.fail(Msg::TooManyLabels, p);
      entries_.push_back({key.packed, p});
      p = after;
      continue;
    }
    ++p;
  }
}

}  // namespace interp

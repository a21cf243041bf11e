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
      for (Pos e : entries_)
        if (s.sameName(e, p)) return s.fail(Msg::LabelMultidefined, p);
      if (entries_.size() >= kMax) return s.fail(Msg::TooManyLabels, p);
      entries_.push_back(p);
      p = after;
      continue;
    }
    ++p;
  }
}

bool Labels::find(Scanner& s, Pos& p, uint16_t& index) const {
  const uint8_t first = kNameFold.v[s.at(p)];
  if (first) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      Pos e = entries_[i];
      if (kNameFold.v[s.at(e)] != first) continue;
      if (uint32_t n = s.nameLength(e, p)) {
        index = static_cast<uint16_t>(i);
        p += n;
        return true;
      }
    }
  }
  return s.fail(Msg::LabelNotFound, p);
}

}  // namespace interp

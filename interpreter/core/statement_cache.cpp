#include "interpreter/core/statement_cache.h"

namespace interp {
namespace {

// How many labels and GOTOs a link passes over at most (a GOTO to itself
// would go on for ever).
constexpr uint8_t kMaxPassed = 4;

bool onlyMovesOn(const Record& r) { return r.kind == RecordKind::Label || r.kind == RecordKind::Goto; }

}  // namespace

void StatementCache::prepare(size_t positions) {
  records_.clear();
  slots_.reset(static_cast<Record**>(std::calloc(positions, sizeof(Record*))));
  size_ = slots_ ? positions : 0;
}

Record& StatementCache::place(Pos p) {
  Record*& slot = slots_[p];
  if (!slot) slot = records_.emplace_back(std::make_unique<Record>()).get();
  return *slot;
}

Link StatementCache::linkTo(Pos p) const {
  Link l;
  if (!on()) return l;
  l.first = l.far = slots_[p];
  if (!l.first) return l;
  l.weight = 1;
  while (l.weight <= kMaxPassed && onlyMovesOn(*l.far)) {
    Record* n = valid(l.far->next);
    if (!n) break;
    l.far = n;
    ++l.weight;
  }
  return l;
}

void StatementCache::textChanged() {
  for (const std::unique_ptr<Record>& r : records_) {
    r->kind = RecordKind::Stale;
    r->atNext = r->atOther = Link{};
  }
}

}  // namespace interp

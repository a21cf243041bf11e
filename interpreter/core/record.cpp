/*
 * Points a record's literal numbers at their own storage, and names record kinds from the list
 * that makes the enum.
 */
#include "interpreter/core/record.h"

namespace interp {
namespace {

void pinAll(Operands& operands) {
  for (Operand& o : operands)
    for (NumberSource& n : o.number) n.pin();
}

}  // namespace

void ListEntry::pin() { pinAll(operands); }

// A copy made after this still points at the original's `a` and `b` literals.
void Record::pin() {
  a.pin();
  b.pin();
  pinAll(operands);
  for (ListEntry& e : entries) e.pin();
}

const char* recordKindName(RecordKind kind) {
#define TAVIX_RECORD_NAME(kind) #kind,
  static constexpr const char* kNames[] = {TAVIX_RECORD_KINDS(TAVIX_RECORD_NAME)};
#undef TAVIX_RECORD_NAME
  return kNames[static_cast<size_t>(kind)];
}

}  // namespace interp

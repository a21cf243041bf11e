#pragma once
// The statement cache: the record of each statement that was read, kept at
// the position the statement loop met it, so that a statement is read from
// the text once and then runs from its record. Nothing a script can see
// changes (docs/language.md); reading every time instead (the cache off) is
// the reference it is tested against.
//
// The cache is the one owner of whether a record still holds. A record
// holds while the text it was read from is unchanged: when a reading zeroes
// a quote the label pass paired otherwise (the text watcher), every record
// goes stale and is read again when next met. Records are never freed or
// moved before the run ends, only read again in place, so a record, a link
// to one or a pointer an event list keeps stays good memory; what else a
// record relies on never moves either (variables, the label table).
#include <cstdlib>
#include <memory>
#include <vector>

#include "interpreter/core/record.h"
#include "interpreter/core/script_buffer.h"

namespace interp {

class StatementCache final : public TextWatcher {
 public:
  StatementCache() = default;
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // One empty place for each of `positions` positions.
  void prepare(size_t positions);
  bool on() const { return size_ != 0; }

  // The record met at p that still holds, or nullptr: read it (into place(p)).
  Record* valid(Pos p) const {
    Record* r = slots_[p];
    return r && r->kind != RecordKind::Stale ? r : nullptr;
  }
  // The place of the record met at p, made on first use.
  Record& place(Pos p);

  // Where a record goes on to: the record at p, and past the labels and
  // GOTOs there. Empty while nothing was read at p.
  Link linkTo(Pos p) const;

  void textChanged() override;

 private:
  struct Free {
    void operator()(Record** places) const { std::free(places); }
  };
  std::unique_ptr<Record*[], Free> slots_;  // by position; zero pages until used
  size_t size_ = 0;
  std::vector<std::unique_ptr<Record>> records_;
};

}  // namespace interp

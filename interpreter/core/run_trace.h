#pragma once
// What a traced run tells as it goes: each statement before it runs and
// where the script went after it, each input taken with its list entry,
// and the error that ends the run. The statement loop runs one record at a
// time while a trace listens; without one it runs as fast as ever.
#include <cstddef>
#include <string>

#include "interpreter/core/failure.h"

namespace interp {

struct ListEntry;
struct Record;
class ScriptBuffer;

class RunTrace {
 public:
  // The run's script, once read (before any statement runs), and the name
  // it goes by: its path, or a runtime image's own name.
  virtual void started(const ScriptBuffer& script, const std::string& name) = 0;
  // False: the trace is full, and the run goes on untraced.
  virtual bool statement(const Record& r) = 0;
  // After `r` ran: `next` is where the script goes on.
  virtual void ran(const Record& r, Pos next) = 0;
  // An input matched entry `index` (from 0) of the list that begins at
  // `list`: `what` says the input, and the script jumps to `label`.
  virtual void input(const std::string& what, Pos list, size_t index, Pos label) = 0;
  // The error that ends the run: one of reading a statement (the static
  // check would have said it), or of running one.
  virtual void failed(const Failure& f, bool reading) = 0;

 protected:
  ~RunTrace() = default;
};

}  // namespace interp

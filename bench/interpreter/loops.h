#pragma once
// The loops the interpreter is measured on, each written in tavix and in the
// peers' languages doing the same work (same iterations, same handlers).
#include <string>
#include <vector>

namespace bench {

struct Loop {
  const char* name;
  const char* tavix;
  long units;            // what one run does, in `unit`s
  const char* unit;      // "statements" (as tavix counts them) or "events"
  int width, height;     // the screen tavix draws on
  const char* tcl;       // peers, each run as `peer FILE [INPUT]`
  const char* python;
  const char* lua;
  bool takesInput;       // tavix reads the input script, the peers its file
};

const std::vector<Loop>& loops();

// The input the event loop handles: clicks in two regions and a key, in turn.
std::string eventInput();

}  // namespace bench

#pragma once
// The event state: each event list's place in the script (a list is read
// again every time its input arrives, from its record while that holds),
// the script buttons, and the timed wait.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "interpreter/core/failure.h"

namespace interp {

struct Record;

inline constexpr size_t kMaxButtons = 100;
inline constexpr unsigned kFirstButtonId = 30001;
inline constexpr unsigned kAboutId = 55555;

enum class EventList : uint8_t { Mouse, Buttons, Menu, Keys };

struct EventState {
  // Where the list's argument text begins, right after its statement's
  // name; and the record it was read into, while the statement cache is on.
  struct List {
    std::optional<Pos> at;
    const Record* record = nullptr;
  };
  List lists[4];  // by EventList
  List& list(EventList which) { return lists[static_cast<size_t>(which)]; }
  std::vector<unsigned> buttons;  // ids of the script buttons, from kFirstButtonId
  bool timedWait = false;
  uint32_t waitStart = 0;
  uint16_t waitDuration = 0;
  uint8_t waitMode = 0;  // 0 NULL, 1 FOCUS
};

}  // namespace interp

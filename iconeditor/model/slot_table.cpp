/*
 * Limits how many icon images stay in memory across the slots by dropping loaded ones. Only the
 * image goes; its entry stays.
 */
#include "iconeditor/model/slot_table.h"

#include <algorithm>

namespace icon {

namespace {

bool evictable(const IconEntry& e) { return e.loaded() && !e.deleted(); }

bool evictOne(PreviewSlot& slot) {
  // top can exceed the count, as while ReadLibrary refills a slot. With top at 10, entries 0 to 9
  // go first, then the search runs back from the last.
  int top = std::min(slot.top, slot.count());
  for (int i = 0; i < top; ++i) {
    if (evictable(slot.entries[i])) {
      slot.entries[i].image.reset();
      return true;
    }
  }
  for (int i = slot.count() - 1; i >= 0; --i) {
    if (evictable(slot.entries[i])) {
      slot.entries[i].image.reset();
      return true;
    }
  }
  return false;
}

}  // namespace

size_t SlotTable::loadedImages() const {
  size_t n = 0;
  for (int s = 0; s < kSlotCount; ++s) {
    for (const auto& e : slots[s].entries) n += e.loaded() ? 1 : 0;
  }
  return n;
}

void ReserveResources(SlotTable& table, int ownSlot) {
  if (table.loadedImages() < table.loadedImageCap) return;
  // Other slots give up an image before the caller's own does, and one call drops at most one.
  for (int s = 0; s < kSlotCount; ++s) {
    if (s != ownSlot && evictOne(table[s])) return;
  }
  if (ownSlot >= 0 && ownSlot < kSlotCount) evictOne(table[ownSlot]);
}

}  // namespace icon

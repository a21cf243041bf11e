#include "iconeditor/model/preview_slot.h"

#include <algorithm>

namespace icon {

void ClearSlotIcons(PreviewSlot& slot) {
  slot.entries.clear();
  slot.selected = -1;
}

void SortSlot(PreviewSlot& slot) {
  // The original made bubble passes until none swapped: a stable sort by the
  // names' bytes, which std::string compares as unsigned.
  std::stable_sort(slot.entries.begin(), slot.entries.end(),
                   [](const IconEntry& a, const IconEntry& b) { return a.name < b.name; });
}

}  // namespace icon

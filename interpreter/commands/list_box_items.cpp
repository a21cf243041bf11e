/*
 * Cuts a string into items and orders them by repeated binary insertion, so the place of equal
 * items depends on the order in which they were added.
 */
#include "interpreter/commands/list_box_items.h"

#include <cstdint>

#include "base/collate.h"

namespace interp {

std::vector<std::string> cutItems(std::string_view items, char delimiter) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t cut = items.find(delimiter, start);
    out.emplace_back(items.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return out;
    start = cut + 1;
  }
}

std::vector<std::string> listBoxOrder(const std::vector<std::string>& added) {
  // Positions into `added`, moved rather than the texts.
  std::vector<uint32_t> order;
  order.reserve(added.size());
  for (uint32_t i = 0; i < added.size(); ++i) {
    const char* text = added[i].c_str();
    size_t low = 0, high = order.size();
    while (low < high) {
      const size_t middle = low + (high - low) / 2;
      const int c = base::lstrcmpi(added[order[middle]].c_str(), text);
      // An equal item ends the search at once and the new one goes before it: adding "b", "a", "B"
      // gives "a", "B", "b". Among several equal items the search may stop at a middle one, so a
      // stable sort would not give the same order.
      if (c == 0) {
        low = middle;
        break;
      }
      if (c > 0) high = middle;
      else low = middle + 1;
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(low), i);
  }
  std::vector<std::string> out;
  out.reserve(order.size());
  for (uint32_t i : order) out.push_back(added[i]);
  return out;
}

}  // namespace interp

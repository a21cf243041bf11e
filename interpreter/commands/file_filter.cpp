/*
 * Cuts a filter at its commas and pairs the neighbours, refusing an odd count.
 */
#include "interpreter/commands/file_filter.h"

#include "interpreter/commands/list_box_items.h"

namespace interp {

std::optional<std::vector<std::pair<std::string, std::string>>> filterPairs(std::string_view filter) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (filter.empty()) return pairs;
  const std::vector<std::string> elements = cutItems(filter, ',');
  if (elements.size() % 2 != 0) return std::nullopt;
  // The even count keeps i + 1 in range; an empty element at index 2 leaves just the first pair.
  for (size_t i = 0; i < elements.size() && !elements[i].empty(); i += 2)
    pairs.emplace_back(elements[i], elements[i + 1]);
  return pairs;
}

}  // namespace interp

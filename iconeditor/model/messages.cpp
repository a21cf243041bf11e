/*
 * Builds message texts by copying a pattern once from left to right and putting arguments into its
 * places.
 */
#include "iconeditor/model/messages.h"

namespace icon::text {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  auto next = arguments.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    bool isPlace = pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
    // Inserted text is not scanned again, so a "%s" inside a file name stays as it is.
    if (isPlace && next != arguments.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace icon::text

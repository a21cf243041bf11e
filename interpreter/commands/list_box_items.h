#pragma once
// The items of the LISTBOX dialog: a string cut at a delimiter, in the order
// a sorted Windows list box shows them.
#include <string>
#include <string_view>
#include <vector>

namespace interp {

// Every text between delimiters, the empty ones included: "b;a;" gives
// "b", "a" and "". An empty string gives one empty item.
std::vector<std::string> cutItems(std::string_view items, char delimiter);

// The items as a sorted list box holds them after adding them one by one:
// each goes where a binary search by lstrcmpi (no regard to case) puts it,
// before the item it meets that compares equal.
std::vector<std::string> listBoxOrder(const std::vector<std::string>& added);

}  // namespace interp

#pragma once
// A unified diff of two texts, line by line, as diff -u writes it, so that
// a reader and the usual tools (patch, editors, CI logs) take it as it is.
#include <string>
#include <string_view>

namespace authoring {

// Empty when the texts are equal. Three lines of context around each change;
// a last line without its line feed is marked as diff marks it.
std::string unifiedDiff(std::string_view before, std::string_view after, std::string_view beforeName,
                        std::string_view afterName);

}  // namespace authoring

#pragma once
// The titles of the editor's windows and their lines in the "&Window" list,
// from the directory and file a window shows (Windows-1252).
#include <string>
#include <string_view>

namespace icon::frame {

enum class WindowKind { Edit, Preview };

// "Ravelle - [Untitled]" / "[Empty]" without a directory, the scratch name
// (or "[Scratch]"), else directory and name, the directory elided to "..."
// once the two reach 16 characters.
std::string WindowTitle(WindowKind kind, std::string_view directory, std::string_view name);

// "&N: directory name", "&N: [Scratch]" or "&N: [Empty]" for slot N - 1.
std::string WindowListText(int slot, std::string_view directory, std::string_view name);

}  // namespace icon::frame

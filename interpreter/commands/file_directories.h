#pragma once
// Directories and drives: making, removing, changing, as DOS allowed them.
#include <string_view>

namespace interp {

bool makeDirectory(std::string_view written);
// Refuses the root and the current directory of every drive, as DOS did;
// Linux would remove a folder that a drive's current directory still names.
bool removeDirectory(std::string_view written);
bool changeDirectory(std::string_view written);
// DISKCHANGE: the drive named by the first letter of the text, in either case.
bool changeDisk(std::string_view text);

}  // namespace interp

#pragma once
// The Windows and system directories scripts ask for (DIRGETWINDOWS,
// DIRGETSYSTEM): [Paths] Windows= and System= of tavix.ini, host or DOS
// names; by default folders under the user's data directory
// (tavix/windows and tavix/windows/system), made when first asked for.
// Both come back in DOS form, like DIRGET.
#include <string>

namespace interp {

std::string windowsDirectory();
std::string systemDirectory();

}  // namespace interp

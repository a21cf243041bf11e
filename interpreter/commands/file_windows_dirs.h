#pragma once
// The Windows and system directories scripts ask for (DIRGETWINDOWS,
// DIRGETSYSTEM): [Paths] Windows= and System= of the settings, host or DOS
// names; by default folders under the user's data directory
// (tavix/windows and tavix/windows/system), made when first asked for.
// Both come back in DOS form, like DIRGET.
#include <string>

namespace base {
struct Settings;
}

namespace interp {

std::string windowsDirectory(const base::Settings& settings);
std::string systemDirectory(const base::Settings& settings);

}  // namespace interp

#pragma once
// Paths as a DOS user types them, for the programs' command lines.
#include <string>

namespace tavix_test {

// The DOS form of a host path on the default C: drive (C: is /), in capitals:
// /tmp/a/b.ini gives C:\TMP\A\B.INI.
std::string dosFormUpper(const std::string& hostPath);

}  // namespace tavix_test

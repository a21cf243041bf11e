#pragma once
// Paths in the icon model are Windows-1252 text, as everywhere in the kit.
// A path that begins with "/" is a host path; any other (C:\ICONS\A.ICO,
// ..\ICONS) is a DOS path and goes through the DOS view of the file system.
#include <string>
#include <string_view>

namespace icon {

// The host (UTF-8) path to open for a model path; "" when a DOS path cannot
// be resolved (unmapped drive, missing directory).
std::string HostPath(std::string_view path);

// An icon's name made safe to use as one file name in a directory: path
// separators, control characters and names of dots only cannot lead out of it.
std::string FileNameOf(std::string_view iconName);

// ASCII lower case, as the editor stores names.
std::string LowerAscii(std::string_view text);

// True when the name has an extension (a "." anywhere in it).
bool HasExtension(std::string_view name);

}  // namespace icon

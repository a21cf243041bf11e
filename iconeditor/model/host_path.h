#pragma once
// Paths in the icon model are Windows-1252 text, as everywhere in the kit.
// A path that begins with "/" is a host path; any other (C:\ICONS\A.ICO,
// ..\ICONS) is a DOS path and goes through the DOS view of the file system.
//
// Host names are bytes, usually UTF-8, and may hold characters
// Windows-1252 lacks (an emoji) or bytes that are no UTF-8 at all. Such a
// name still comes back byte for byte: ModelName keeps each character
// Windows-1252 lacks as the byte 0x81 followed by its UTF-8 sequence, and each
// byte that is no UTF-8 as 0x8D followed by that byte. 0x81 and 0x8D are
// two of the five bytes Windows-1252 leaves undefined, so no character
// written in it is ever taken for either.
#include <string>
#include <string_view>

namespace icon {

// A host name or path (bytes, UTF-8 where it is text) as model text; HostName
// gives the very same bytes back.
std::string ModelName(std::string_view host);
std::string HostName(std::string_view model);

// Model text as UTF-8 for a person to read (a window, a terminal): as
// HostName, with each byte that is no UTF-8 shown as U+FFFD.
std::string DisplayText(std::string_view model);

// The host path to open for a model path; "" when a DOS path cannot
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

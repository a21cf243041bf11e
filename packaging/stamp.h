#pragma once
// The stamping tool's file work: the identity check and writing the icon
// image, the module name and the window-style word into a runtime image (or
// the template). The changes go to a copy that is renamed into place; the
// icon stays written when the name is refused, as the tool's steps want.
#include <cstdint>
#include <string>

namespace packaging {

enum class IdentityCheck { Match, Mismatch, NotOpened, NotRead };

// Reads 48 bytes at the identity offset and compares 47 of them; a file too
// short to hold them does not match.
IdentityCheck checkRuntimeIdentity(const std::string& path);

enum class StampResult {
  Stamped,
  NotARuntime,        // nothing written
  IconFileNotOpened,
  IconFileNotAnIcon,  // not one 32 x 32 sixteen-colour image (a BMP, too short...), or a read error
  ImageNotOpened,     // cannot be read, or is not writable
  ImageNotRead,
  IconNotWritten,     // nothing reached the file
  NameWrongLength,    // the icon was written; name and style were not
  NameNotWritten,     // nothing reached the file
  StyleNotWritten,    // nothing reached the file
};

StampResult stampImage(const std::string& imagePath, const std::string& iconPath, const std::string& name,
                       uint8_t styleByte);

}  // namespace packaging

#pragma once
// Reading one icon image from an open container and writing one into a file.
// The kind tells where the image sits and what surrounds it.
#include <cstdint>
#include <string>
#include <string_view>

#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

// Reads one image into `image`, which is replaced only on success.
//   ICO-like kinds: from the first 32 x 32 sixteen-colour entry of the file;
//   SourceKind::Ica: a record at the position (5 bytes, then the bits; default colours);
//   library-like kinds: a record at the position (name, grey-order flag, bits);
//   other kinds (executables): an image block at the position.
// Sets the workspace's multi-form flag for an ICO file of several images and,
// when interactive, says so; the caller then treats the icon as untitled.
// Failures are shown only when interactive.
bool ReadIconImage(IconWorkspace& workspace, IconFile& file, IconImage& image, bool interactive, SourceKind kind);

// The one-image ICO file of 766 bytes that WriteIconImage writes for `image`.
std::string IcoFileBytes(IconWorkspace& workspace, const IconImage& image);

// Writes one image into directory + fileName:
//   ICO-like kinds: a new one-image ICO file of 766 bytes;
//   library-like kinds: a record (recordName, grey-order flag, bits) at
//     *recordPosition, or appended when it holds 0 (the new offset is stored
//     back into it) or is absent;
//   SourceKind::Executable: after the user confirms, over the image block at
//     *recordPosition, which must hold a 32 x 32 sixteen-colour image.
// Any other kind returns false at once.
bool WriteIconImage(IconWorkspace& workspace, const IconImage& image, std::string_view directory,
                    std::string_view fileName, SourceKind kind, std::string_view recordName, uint32_t* recordPosition);

}  // namespace icon

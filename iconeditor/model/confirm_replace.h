#pragma once
// The check before a file is written over.
#include <string_view>

#include "iconeditor/model/ui.h"

namespace icon {

// False for an empty path and, with a message, for one with wildcards; when
// `ask` is set and the file exists, true only when the user agrees.
// The question says so when the file is an ICO file of several images.
bool ConfirmReplace(Ui& window, std::string_view path, bool ask);

// True when `directory` holds no file `name`, or the user lets it be
// replaced by one icon; the question says when that loses images.
bool AskReplaceFile(Ui& window, std::string_view directory, std::string_view name, std::string_view caption);

// True for an ICO file whose directory counts more than one image: writing
// an icon over it leaves one.
bool HoldsSeveralIcons(std::string_view path);

}  // namespace icon

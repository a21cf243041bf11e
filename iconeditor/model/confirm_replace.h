#pragma once
// The check before a file is written over.
#include <string_view>

#include "iconeditor/model/ui.h"

namespace icon {

// False for an empty path and, with a message, for one with wildcards; when
// `ask` is set and the file exists, true only when the user agrees.
bool ConfirmReplace(Ui& window, std::string_view path, bool ask);

}  // namespace icon

#pragma once
// The editor's texts at the Qt boundary. Names and paths in them keep the
// host's bytes (model/host_path.h), so a folder or file named with characters
// Windows-1252 lacks reads as itself in titles, boxes, lists and dialogs, and
// what the user types comes back byte for byte.
#include <QString>

#include <string>
#include <string_view>

#include "iconeditor/model/host_path.h"

namespace icon::frame {

inline QString ToQt(std::string_view model) { return QString::fromStdString(DisplayText(model)); }
inline std::string FromQt(const QString& text) { return ModelName(text.toStdString()); }

}  // namespace icon::frame

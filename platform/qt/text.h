#pragma once
// The kit's Windows-1252 texts at the Qt boundary.
#include <QString>

#include <string>
#include <string_view>

#include "base/cp1252.h"

namespace platform::qt {

inline QString toQt(std::string_view cp1252) { return QString::fromStdString(base::cp1252ToUtf8(cp1252)); }
inline std::string fromQt(const QString& text) { return base::utf8ToCp1252(text.toStdString()); }

}  // namespace platform::qt

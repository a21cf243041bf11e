/*
 * Tries the installed document, then the source tree's, and falls back to a relative path that is
 * returned without checking that it exists.
 */
#include "base/document_path.h"

#include <filesystem>
#include <system_error>

#include "base/program_name.h"

namespace base {

std::string documentPath(std::string_view name, const std::string& executable, const std::string& sourceDir) {
  namespace fs = std::filesystem;
  // Passing an error code makes a failed lookup count as "not there" instead of throwing, so the
  // next candidate is tried.
  std::error_code ignored;
  if (!executable.empty()) {
    const fs::path installed =
        (fs::path(executable).parent_path() / ".." / TAVIX_INSTALL_DOCDIR / name).lexically_normal();
    if (fs::is_regular_file(installed, ignored)) return installed.string();
  }
  if (!sourceDir.empty()) {
    const fs::path source = fs::path(sourceDir) / "docs" / name;
    if (fs::is_regular_file(source, ignored)) return source.string();
  }
  return "docs/" + std::string(name);
}

std::string documentPath(std::string_view name) { return documentPath(name, programPath(), TAVIX_SOURCE_DIR); }

}  // namespace base

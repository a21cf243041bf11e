// The ZIP directory reader on any bytes: no crash, no read past what it was
// given, and never more members than its bound.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "iconeditor/zip/zip_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto members = icon::zip::ParseArchiveMembers(std::string_view(reinterpret_cast<const char*>(data), size));
  if (members && members->size() > icon::zip::kMaxArchiveMembers) std::abort();
  if (members) {
    for (const auto& m : *members) {
      if (m.name.size() > size || m.folder != (!m.name.empty() && m.name.back() == '/')) std::abort();
    }
  }
  return 0;
}

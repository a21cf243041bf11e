#include "iconeditor/model/library_record.h"

#include <algorithm>

namespace icon {

uint8_t greyOrderFlagOf(const ColorTable& colors) { return colors[8].blue < colors[7].blue ? 1 : 0; }

void encodeRecordPrefix(std::string_view name, const ColorTable& colors, uint8_t* out) {
  std::fill(out, out + kRecordNameSize, 0);
  name.copy(reinterpret_cast<char*>(out), kRecordNameSize);
  out[kRecordNameSize] = greyOrderFlagOf(colors);
}

bool isSignature(const char* bytes, const char (&signature)[2]) {
  return bytes[0] == signature[0] && bytes[1] == signature[1];
}

}  // namespace icon

#include "iconeditor/model/library_record.h"

namespace icon {

uint8_t greyOrderFlagOf(const ColorTable& colors) { return colors[8].blue < colors[7].blue ? 1 : 0; }

bool writeRecordPrefix(IconFile& file, std::string_view name, const ColorTable& colors) {
  uint8_t raw[kRecordNameSize + 1] = {};
  name.copy(reinterpret_cast<char*>(raw), kRecordNameSize);
  raw[kRecordNameSize] = greyOrderFlagOf(colors);
  return file.writeExact(raw, sizeof raw);
}

bool isSignature(const char* bytes, const char (&signature)[2]) {
  return bytes[0] == signature[0] && bytes[1] == signature[1];
}

}  // namespace icon

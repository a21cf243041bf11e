/*
 * Encodes and tests the small fixed fields of a library record, without touching a file.
 */
#include "iconeditor/model/library_record.h"

#include <algorithm>

namespace icon {

// DibColorTable gives 1 (128 < 192), DefaultColorTable 0.
uint8_t GreyOrderFlagOf(const ColorTable& colors) { return colors[8].blue < colors[7].blue ? 1 : 0; }

void EncodeRecordPrefix(std::string_view name, const ColorTable& colors, uint8_t* out) {
  std::fill(out, out + kRecordNameSize, 0);
  // Copies at most 8 characters and adds no terminator; a shorter name keeps the zeros filled in
  // above.
  name.copy(reinterpret_cast<char*>(out), kRecordNameSize);
  out[kRecordNameSize] = GreyOrderFlagOf(colors);
}

bool IsSignature(const char* bytes, const char (&signature)[2]) {
  return bytes[0] == signature[0] && bytes[1] == signature[1];
}

}  // namespace icon

#pragma once
// The pieces of an RVL record shared by the single-image reader and writer
// and by the library reader and writer: signature, name field, grey-order
// flag. (Record: 8 bytes of name, the flag, 640 bytes of bits.)
#include <cstdint>
#include <string_view>

#include "iconeditor/model/palettes.h"

namespace icon {

inline constexpr char kRvlSignature[2] = {'Z', 'Z'};
inline constexpr char kIcaSignature[2] = {'I', 'C'};
inline constexpr int kRecordNameSize = 8;

// 1 when entry 8 of the colour table has the smaller first byte, that is when
// the bits assume light grey at 7 and dark grey at 8.
uint8_t GreyOrderFlagOf(const ColorTable& colors);

inline constexpr int kRecordPrefixSize = kRecordNameSize + 1;
inline constexpr int kIcaRecordPrefix = 5;  // bytes before an ICA record's bits, not read

// The first 8 bytes of the name (zero-filled), then the grey-order flag of
// the colour table.
void EncodeRecordPrefix(std::string_view name, const ColorTable& colors, uint8_t* out);

// True when the two bytes are the signature.
bool IsSignature(const char* bytes, const char (&signature)[2]);

}  // namespace icon

#pragma once
// The header block in front of every icon image (icon directory, one
// directory entry, BITMAPINFOHEADER and colour table) and the 640 bytes of
// pixel bits behind it, with their on-disk encodings.
#include <array>
#include <cstdint>

#include "iconeditor/model/palettes.h"

namespace icon {

struct IconDirectory {
  uint16_t reserved = 0, type = 0, count = 0;
};

struct IconDirEntry {
  uint8_t width = 0, height = 0, colorCount = 0, reserved = 0;
  uint16_t planes = 0, bitCount = 0;
  uint32_t bytesInRes = 0, imageOffset = 0;
};

struct BitmapInfoHeader {
  uint32_t size = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bitCount = 0;
  uint32_t compression = 0, sizeImage = 0;
  int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
  uint32_t clrUsed = 0, clrImportant = 0;
};

struct IconHeader {
  IconDirectory directory;
  IconDirEntry entry;
  BitmapInfoHeader info;
  ColorTable colors{};
};

// Sizes on disk.
inline constexpr int kDirectorySize = 6;
inline constexpr int kDirEntrySize = 16;
inline constexpr int kInfoHeaderSize = 40;
inline constexpr int kColorTableSize = 64;
inline constexpr int kImageHeaderSize = kInfoHeaderSize + kColorTableSize;  // 104
inline constexpr int kColorBitsSize = 512;                                  // 4 bits a pixel, bottom row first
inline constexpr int kMaskBitsSize = 128;                                   // 1 bit a pixel, bottom row first
inline constexpr int kIconBitsSize = kColorBitsSize + kMaskBitsSize;        // 640
inline constexpr int kImageBlockSize = kImageHeaderSize + kIconBitsSize;    // 744
inline constexpr int kIcoFileSize = kDirectorySize + kDirEntrySize + kImageBlockSize;  // 766

// The pixel block of every container: colour bits, then mask bits.
struct IconBits {
  std::array<uint8_t, kIconBitsSize> bytes{};
  uint8_t* colorBits() { return bytes.data(); }
  const uint8_t* colorBits() const { return bytes.data(); }
  uint8_t* maskBits() { return bytes.data() + kColorBitsSize; }
  const uint8_t* maskBits() const { return bytes.data() + kColorBitsSize; }
};

// Refills the header for a 32 x 32 sixteen-colour icon. reserved, planes and
// bitCount of the entry are left alone: they keep what the last directory
// entry read from an ICO file held, and the ICO writer writes them so.
void ResetIconHeader(IconHeader& header);

void DecodeDirectory(const uint8_t* in, IconDirectory& out);
void EncodeDirectory(const IconDirectory& in, uint8_t* out);
void DecodeDirEntry(const uint8_t* in, IconDirEntry& out);
void EncodeDirEntry(const IconDirEntry& in, uint8_t* out);
void DecodeInfoHeader(const uint8_t* in, BitmapInfoHeader& out);
void EncodeInfoHeader(const BitmapInfoHeader& in, uint8_t* out);
// The 104 bytes of BITMAPINFOHEADER and colour table.
void DecodeImageHeader(const uint8_t* in, IconHeader& out);
void EncodeImageHeader(const IconHeader& in, uint8_t* out);

// True when a BITMAPINFOHEADER describes the one image shape the editor
// writes: 32 x 32 (height 64 with the mask), one plane, 4 bits, uncompressed.
bool IsIconImageHeader(const BitmapInfoHeader& info);

}  // namespace icon

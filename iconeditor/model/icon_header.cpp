/*
 * Converts the icon headers between structs and their little-endian disk layout, field by field at
 * fixed offsets, so that struct padding and host byte order never reach a file. Buffer lengths are
 * not checked: the caller provides the full size that the header's constants give for each block.
 * Decoding accepts any values; ResetIconHeader fills in the one shape the editor writes, and
 * IsIconImageHeader tests for it.
 */
#include "iconeditor/model/icon_header.h"

#include "base/little_endian.h"

namespace icon {

namespace le = base::le;

void ResetIconHeader(IconHeader& h) {
  h.directory = {0, 1, 1};
  h.entry.width = 32;
  h.entry.height = 32;
  h.entry.colorCount = 16;
  // 744 bytes: 40 of info header, 64 of colour table and 640 of bits.
  h.entry.bytesInRes = kImageBlockSize;
  // 6 + 16 = 22, so the image follows directly behind a directory with a single entry.
  h.entry.imageOffset = kDirectorySize + kDirEntrySize;
  // Zeroes the whole info header first, so compression, resolution and the colour counts, which
  // are not assigned below, keep nothing from an earlier read.
  h.info = {};
  h.info.size = kInfoHeaderSize;
  h.info.width = 32;
  // Counts the 32 colour rows and the 32 mask rows together.
  h.info.height = 64;
  h.info.planes = 1;
  h.info.bitCount = 4;
  // Colour takes 32 x 32 / 2 = 512 bytes and the mask 32 x 32 / 8 = 128. A mask row is exactly 4
  // bytes, so rows need no padding.
  h.info.sizeImage = kIconBitsSize;
  h.colors = DefaultColorTable;
}

void DecodeDirectory(const uint8_t* in, IconDirectory& out) {
  out.reserved = le::get16(in);
  out.type = le::get16(in + 2);
  out.count = le::get16(in + 4);
}

void EncodeDirectory(const IconDirectory& in, uint8_t* out) {
  le::put16(out, in.reserved);
  le::put16(out + 2, in.type);
  le::put16(out + 4, in.count);
}

void DecodeDirEntry(const uint8_t* in, IconDirEntry& out) {
  out.width = in[0];
  out.height = in[1];
  out.colorCount = in[2];
  out.reserved = in[3];
  out.planes = le::get16(in + 4);
  out.bitCount = le::get16(in + 6);
  out.bytesInRes = le::get32(in + 8);
  out.imageOffset = le::get32(in + 12);
}

void EncodeDirEntry(const IconDirEntry& in, uint8_t* out) {
  out[0] = in.width;
  out[1] = in.height;
  out[2] = in.colorCount;
  out[3] = in.reserved;
  le::put16(out + 4, in.planes);
  le::put16(out + 6, in.bitCount);
  le::put32(out + 8, in.bytesInRes);
  le::put32(out + 12, in.imageOffset);
}

void DecodeInfoHeader(const uint8_t* in, BitmapInfoHeader& out) {
  out.size = le::get32(in);
  out.width = static_cast<int32_t>(le::get32(in + 4));
  // Kept signed, since a negative height marks a top-down bitmap; -64 must stay -64 for
  // IsIconImageHeader to reject it.
  out.height = static_cast<int32_t>(le::get32(in + 8));
  out.planes = le::get16(in + 12);
  out.bitCount = le::get16(in + 14);
  out.compression = le::get32(in + 16);
  out.sizeImage = le::get32(in + 20);
  out.xPelsPerMeter = static_cast<int32_t>(le::get32(in + 24));
  out.yPelsPerMeter = static_cast<int32_t>(le::get32(in + 28));
  out.clrUsed = le::get32(in + 32);
  out.clrImportant = le::get32(in + 36);
}

void EncodeInfoHeader(const BitmapInfoHeader& in, uint8_t* out) {
  le::put32(out, in.size);
  le::put32(out + 4, static_cast<uint32_t>(in.width));
  le::put32(out + 8, static_cast<uint32_t>(in.height));
  le::put16(out + 12, in.planes);
  le::put16(out + 14, in.bitCount);
  le::put32(out + 16, in.compression);
  le::put32(out + 20, in.sizeImage);
  le::put32(out + 24, static_cast<uint32_t>(in.xPelsPerMeter));
  le::put32(out + 28, static_cast<uint32_t>(in.yPelsPerMeter));
  le::put32(out + 32, in.clrUsed);
  le::put32(out + 36, in.clrImportant);
}

// Fills info and colors only; directory and entry keep what they held.
void DecodeImageHeader(const uint8_t* in, IconHeader& out) {
  DecodeInfoHeader(in, out.info);
  const uint8_t* q = in + kInfoHeaderSize;
  for (auto& c : out.colors) {
    c = {q[0], q[1], q[2], q[3]};
    q += 4;
  }
}

void EncodeImageHeader(const IconHeader& in, uint8_t* out) {
  EncodeInfoHeader(in.info, out);
  uint8_t* q = out + kInfoHeaderSize;
  for (const auto& c : in.colors) {
    // Blue comes first on disk, so pure red is stored as 0, 0, 255 and the reserved byte.
    q[0] = c.blue;
    q[1] = c.green;
    q[2] = c.red;
    q[3] = c.reserved;
    q += 4;
  }
}

// sizeImage is not tested, because an uncompressed bitmap may leave it at 0; the colour counts are
// not tested either.
bool IsIconImageHeader(const BitmapInfoHeader& info) {
  return info.size == kInfoHeaderSize && info.width == 32 && info.height == 64 && info.planes == 1 &&
         info.bitCount == 4 && info.compression == 0;
}

}  // namespace icon

#include "iconeditor/model/icon_header.h"

#include "base/little_endian.h"

namespace icon {

namespace le = base::le;

void ResetIconHeader(IconHeader& h) {
  h.directory = {0, 1, 1};
  h.entry.bWidth = 32;
  h.entry.bHeight = 32;
  h.entry.bColorCount = 16;
  h.entry.dwBytesInRes = kImageBlockSize;
  h.entry.dwImageOffset = kDirectorySize + kDirEntrySize;
  h.info = {};
  h.info.biSize = kInfoHeaderSize;
  h.info.biWidth = 32;
  h.info.biHeight = 64;
  h.info.biPlanes = 1;
  h.info.biBitCount = 4;
  h.info.biSizeImage = kIconBitsSize;
  h.colors = DefaultColorTable;
}

void decodeDirectory(const uint8_t* in, IconDirectory& out) {
  out.idReserved = le::get16(in);
  out.idType = le::get16(in + 2);
  out.idCount = le::get16(in + 4);
}

void encodeDirectory(const IconDirectory& in, uint8_t* out) {
  le::put16(out, in.idReserved);
  le::put16(out + 2, in.idType);
  le::put16(out + 4, in.idCount);
}

void decodeDirEntry(const uint8_t* in, IconDirEntry& out) {
  out.bWidth = in[0];
  out.bHeight = in[1];
  out.bColorCount = in[2];
  out.bReserved = in[3];
  out.wPlanes = le::get16(in + 4);
  out.wBitCount = le::get16(in + 6);
  out.dwBytesInRes = le::get32(in + 8);
  out.dwImageOffset = le::get32(in + 12);
}

void encodeDirEntry(const IconDirEntry& in, uint8_t* out) {
  out[0] = in.bWidth;
  out[1] = in.bHeight;
  out[2] = in.bColorCount;
  out[3] = in.bReserved;
  le::put16(out + 4, in.wPlanes);
  le::put16(out + 6, in.wBitCount);
  le::put32(out + 8, in.dwBytesInRes);
  le::put32(out + 12, in.dwImageOffset);
}

void decodeInfoHeader(const uint8_t* in, BitmapInfoHeader& out) {
  out.biSize = le::get32(in);
  out.biWidth = static_cast<int32_t>(le::get32(in + 4));
  out.biHeight = static_cast<int32_t>(le::get32(in + 8));
  out.biPlanes = le::get16(in + 12);
  out.biBitCount = le::get16(in + 14);
  out.biCompression = le::get32(in + 16);
  out.biSizeImage = le::get32(in + 20);
  out.biXPelsPerMeter = static_cast<int32_t>(le::get32(in + 24));
  out.biYPelsPerMeter = static_cast<int32_t>(le::get32(in + 28));
  out.biClrUsed = le::get32(in + 32);
  out.biClrImportant = le::get32(in + 36);
}

void encodeInfoHeader(const BitmapInfoHeader& in, uint8_t* out) {
  le::put32(out, in.biSize);
  le::put32(out + 4, static_cast<uint32_t>(in.biWidth));
  le::put32(out + 8, static_cast<uint32_t>(in.biHeight));
  le::put16(out + 12, in.biPlanes);
  le::put16(out + 14, in.biBitCount);
  le::put32(out + 16, in.biCompression);
  le::put32(out + 20, in.biSizeImage);
  le::put32(out + 24, static_cast<uint32_t>(in.biXPelsPerMeter));
  le::put32(out + 28, static_cast<uint32_t>(in.biYPelsPerMeter));
  le::put32(out + 32, in.biClrUsed);
  le::put32(out + 36, in.biClrImportant);
}

void decodeImageHeader(const uint8_t* in, IconHeader& out) {
  decodeInfoHeader(in, out.info);
  const uint8_t* q = in + kInfoHeaderSize;
  for (auto& c : out.colors) {
    c = {q[0], q[1], q[2], q[3]};
    q += 4;
  }
}

void encodeImageHeader(const IconHeader& in, uint8_t* out) {
  encodeInfoHeader(in.info, out);
  uint8_t* q = out + kInfoHeaderSize;
  for (const auto& c : in.colors) {
    q[0] = c.blue;
    q[1] = c.green;
    q[2] = c.red;
    q[3] = c.reserved;
    q += 4;
  }
}

bool isIconImageHeader(const BitmapInfoHeader& info) {
  return info.biSize == kInfoHeaderSize && info.biWidth == 32 && info.biHeight == 64 && info.biPlanes == 1 &&
         info.biBitCount == 4 && info.biCompression == 0;
}

}  // namespace icon

// BMP decoding. The headers are read into a BmpInfo and checked as a whole
// before any pixel is touched; the pixel readers then only ever index inside
// ranges that check proved to be in the file.
#include <algorithm>
#include <bit>

#include "base/little_endian.h"
#include "gdi/bmp.h"

namespace gdi {

namespace {

// Callers have checked that the field lies inside the data.
uint16_t u16(std::span<const uint8_t> d, size_t at) { return base::le::get16(d.data() + at); }
uint32_t u32(std::span<const uint8_t> d, size_t at) { return base::le::get32(d.data() + at); }

BmpResult failure(BmpStatus status, std::string text) { return {status, std::move(text)}; }
BmpResult malformed(std::string text) { return failure(BmpStatus::Malformed, std::move(text)); }

constexpr size_t kFileHeaderSize = 14;

bool knownHeaderSize(uint32_t size) {
  switch (size) {
    case 12: case 40: case 52: case 56: case 64: case 108: case 124: return true;
    default: return false;
  }
}

// A contiguous bit mask, or none at all.
bool validMask(uint32_t mask, int bitsPerPixel) {
  // A channel may be absent; readMasks refuses the file only when all three masks are zero.
  if (mask == 0) return true;
  if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return false;
  // With its trailing zeros gone, an unbroken run is one less than a power of two, so adding 1
  // shares no bit with it. 0x03E0 becomes 0x1F, and 0x1F & 0x20 is 0; 0x0500 becomes 5, and 5 & 6
  // is 4, so it fails.
  uint32_t shifted = mask >> std::countr_zero(mask);
  return (shifted & (shifted + 1)) == 0;
}

// Needs info.bitsPerPixel to be set already, since validMask refuses bits outside the pixel. The
// fourth mask is left as it was.
BmpResult readMasks(std::span<const uint8_t> file, size_t at, BmpInfo& info) {
  if (at + 12 > file.size()) return malformed("bit field masks past the end of the file");
  for (int i = 0; i < 3; ++i) info.masks[i] = u32(file, at + 4 * i);
  for (int i = 0; i < 3; ++i) {
    if (!validMask(info.masks[i], info.bitsPerPixel)) return malformed("bad bit field masks");
  }
  if ((info.masks[0] | info.masks[1] | info.masks[2]) == 0) return malformed("bad bit field masks");
  return {};
}

// Gives 16-bit pixels five bits a channel and 24-bit and 32-bit pixels eight. It has to run before
// readMasks, whose values from the file replace these.
void defaultMasks(BmpInfo& info) {
  if (info.bitsPerPixel == 16) info.masks = {0x7C00, 0x03E0, 0x001F, 0};
  if (info.bitsPerPixel == 24 || info.bitsPerPixel == 32) info.masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

BmpResult checkDepthAndCompression(const BmpInfo& info) {
  const int bpp = info.bitsPerPixel;
  const bool osTwo = info.headerSize == 64;
  if (bpp == 2 || bpp == 64) return failure(BmpStatus::Unsupported, "unsupported bit depth");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
    if (bpp == 0 && (info.compression == 4 || info.compression == 5))
      return failure(BmpStatus::Unsupported, "embedded JPEG or PNG image");
    return malformed("bad bit depth");
  }
  switch (info.compression) {
    case BI_RGB: return {};
    case BI_RLE8:
      if (bpp != 8) return malformed("RLE8 needs 8 bits per pixel");
      break;
    case BI_RLE4:
      if (bpp != 4) return malformed("RLE4 needs 4 bits per pixel");
      break;
    case BI_BITFIELDS:
      // With a 64-byte header the value 3 means another encoding, not bit fields, so no masks may
      // be read.
      if (osTwo) return failure(BmpStatus::Unsupported, "unsupported compression");
      if (bpp != 16 && bpp != 32) return malformed("bit fields need 16 or 32 bits per pixel");
      return {};
    default: return failure(BmpStatus::Unsupported, "unsupported compression");
  }
  // Only the two RLE cases break out of the switch, so this test applies to them alone.
  if (info.topDown) return malformed("top-down RLE image");
  return {};
}

}  // namespace

BmpResult readBmpInfo(std::span<const uint8_t> file, BmpInfo& info) {
  info = {};
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return failure(BmpStatus::NotBmp, "not a BMP file");
  // The 14 bytes of file header and the 4 that give the next header's size, both read just below.
  if (file.size() < kFileHeaderSize + 4) return malformed("truncated file header");
  info.pixelOffset = u32(file, 10);
  info.headerSize = u32(file, 14);
  if (!knownHeaderSize(info.headerSize)) return malformed("unknown information header size");
  // The size is a known one by now, so the sum is at most 138 and cannot wrap. After this the
  // fixed header fields need no checks of their own.
  if (kFileHeaderSize + info.headerSize > file.size()) return malformed("truncated information header");

  uint32_t colorsUsed = 0;
  // This short header has unsigned 16-bit sides and no compression or colour count, so the
  // defaults stand: uncompressed, bottom-up, full palette.
  if (info.headerSize == 12) {
    info.width = u16(file, 18);
    info.height = u16(file, 20);
    info.bitsPerPixel = u16(file, 24);
    info.paletteEntrySize = 3;
  } else {
    info.width = static_cast<int32_t>(u32(file, 18));
    const int32_t height = static_cast<int32_t>(u32(file, 22));
    // This value has no positive counterpart in 32 bits, so negating it below would overflow.
    if (height == INT32_MIN) return malformed("bad height");
    info.topDown = height < 0;
    info.height = height < 0 ? -height : height;
    info.bitsPerPixel = u16(file, 28);
    info.compression = u32(file, 30);
    colorsUsed = u32(file, 46);
  }
  if (info.width <= 0 || info.height <= 0) return malformed("bad width or height");
  if (BmpResult r = checkDepthAndCompression(info); !r.ok()) return r;

  size_t paletteAt = kFileHeaderSize + info.headerSize;
  defaultMasks(info);
  if (info.compression == BI_BITFIELDS) {
    // The masks start at byte 54 whatever the header size. After a 40-byte header they are extra
    // data and move the palette on by 12; longer headers contain them.
    const size_t masksAt = kFileHeaderSize + 40;
    if (BmpResult r = readMasks(file, masksAt, info); !r.ok()) return r;
    if (info.headerSize == 40) paletteAt += 12;
  }

  uint64_t entries = 0;
  if (info.bitsPerPixel <= 8) {
    const uint32_t full = 1u << info.bitsPerPixel;
    // Never above 256, the size of the table in decodeBmp. At 8 bits, a colorsUsed of 0 or 300
    // gives 256 and 20 gives 20.
    entries = (colorsUsed == 0 || colorsUsed > full) ? full : colorsUsed;
    // Some writers leave a short table in front of the pixels; read what is there.
    if (info.pixelOffset > paletteAt && paletteAt + entries * info.paletteEntrySize > info.pixelOffset)
      entries = (info.pixelOffset - paletteAt) / info.paletteEntrySize;
    if (paletteAt + entries * info.paletteEntrySize > file.size()) return malformed("colour table past the end of the file");
  }
  info.paletteOffset = static_cast<uint32_t>(paletteAt);
  info.paletteEntries = static_cast<uint32_t>(entries);

  if (info.pixelOffset < kFileHeaderSize + info.headerSize) return malformed("pixel data offset inside the headers");
  // Keeps the subtraction from file.size() below from wrapping.
  if (info.pixelOffset >= file.size()) return malformed("pixel data past the end of the file");
  // RLE data has no length that follows from the picture's size, so decodeRle checks its bounds as
  // it reads.
  if (info.compression == BI_RGB || info.compression == BI_BITFIELDS) {
    // Rows are padded to 4 bytes. Three pixels at 24 bits are 72 bits, so the stride is 12; two
    // such rows need 12 + 9 = 21 bytes.
    const uint64_t rowBits = static_cast<uint64_t>(info.width) * info.bitsPerPixel;
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    // The last row's padding may be missing.
    const uint64_t needed = stride * (static_cast<uint64_t>(info.height) - 1) + (rowBits + 7) / 8;
    if (needed > file.size() - info.pixelOffset) return malformed("pixel data past the end of the file");
  }
  return {};
}

namespace {

// Writes decoded rows into the image, whatever order the file keeps them in.
class RowWriter {
 public:
  RowWriter(Bitmap& image, bool topDown) : image_(image), topDown_(topDown) {}
  // In a bottom-up image 10 rows high, file row 0 is image row 9. The caller must keep fileRow
  // below the height, as Bitmap::row does not check it.
  uint32_t* row(int32_t fileRow) { return image_.row(topDown_ ? fileRow : image_.height() - 1 - fileRow); }

 private:
  Bitmap& image_;
  bool topDown_;
};

// Scales a masked channel to 8 bits by repeating its bits.
class Channel {
 public:
  // The bit count serves as the channel's width only because validMask has refused masks with
  // gaps.
  explicit Channel(uint32_t mask) : shift_(mask ? std::countr_zero(mask) : 0), bits_(std::popcount(mask)), mask_(mask) {}
  uint32_t operator()(uint32_t value) const {
    if (bits_ == 0) return 0;
    uint32_t v = (value & mask_) >> shift_;
    // A wider channel keeps its top 8 bits: 0x3FF in 10 bits becomes 0xFF.
    if (bits_ >= 8) return v >> (bits_ - 8);
    uint32_t out = 0;
    // Repeats the bits until there are at least 8, then drops the surplus low ones. For 5 bits,
    // 0x10 twice makes 0x210, and shifting by 10 - 8 = 2 gives 0x84; 0x1F gives 0xFF, so full
    // stays full.
    for (int have = 0; have < 8; have += bits_) out = (out << bits_) | v;
    return (out >> (((8 + bits_ - 1) / bits_) * bits_ - 8)) & 0xFF;
  }

 private:
  int shift_, bits_;
  uint32_t mask_;
};

// Relies on readBmpInfo having found room for all the rows. The table has 256 entries, so any
// index a byte can hold is in range.
void decodeIndexed(std::span<const uint8_t> data, const BmpInfo& info, const std::array<uint32_t, 256>& lut,
                   RowWriter& rows) {
  const int bpp = info.bitsPerPixel;
  const size_t stride = (static_cast<size_t>(info.width) * bpp + 31) / 32 * 4;
  const unsigned perByte = 8 / bpp, mask = (1u << bpp) - 1;
  for (int32_t y = 0; y < info.height; ++y) {
    const uint8_t* in = data.data() + stride * y;
    uint32_t* out = rows.row(y);
    if (bpp == 8) {
      for (int32_t x = 0; x < info.width; ++x) out[x] = lut[in[x]];
      continue;
    }
    for (int32_t x = 0; x < info.width; ++x) {
      const unsigned slot = x % perByte;
      // The leftmost pixel sits in the highest bits: at 4 bits the shifts are 4 then 0, at 1 bit
      // they run from 7 down to 0.
      out[x] = lut[(in[x / perByte] >> (8 - bpp * (slot + 1))) & mask];
    }
  }
}

void decodeDirect(std::span<const uint8_t> data, const BmpInfo& info, RowWriter& rows) {
  const int bpp = info.bitsPerPixel;
  const size_t stride = (static_cast<size_t>(info.width) * bpp + 31) / 32 * 4;
  const Channel red(info.masks[0]), green(info.masks[1]), blue(info.masks[2]);
  // With these masks the bytes are already blue, green, red, so the per-pixel Channel work can be
  // skipped for the same result.
  const bool plain32 = bpp == 32 && info.masks[0] == 0xFF0000 && info.masks[1] == 0xFF00 && info.masks[2] == 0xFF;
  for (int32_t y = 0; y < info.height; ++y) {
    const uint8_t* in = data.data() + stride * y;
    uint32_t* out = rows.row(y);
    if (bpp == 24) {
      for (int32_t x = 0; x < info.width; ++x, in += 3) out[x] = 0xFF000000u | (in[2] << 16) | (in[1] << 8) | in[0];
    } else if (plain32) {
      for (int32_t x = 0; x < info.width; ++x, in += 4) out[x] = 0xFF000000u | (in[2] << 16) | (in[1] << 8) | in[0];
    } else {
      for (int32_t x = 0; x < info.width; ++x) {
        // The fourth byte is widened to unsigned before its shift by 24, which could otherwise
        // reach an int's sign bit.
        uint32_t v = bpp == 16 ? static_cast<uint32_t>(in[0] | (in[1] << 8))
                               : static_cast<uint32_t>(in[0] | (in[1] << 8) | (in[2] << 16)) | (uint32_t{in[3]} << 24);
        in += bpp / 8;
        out[x] = 0xFF000000u | (red(v) << 16) | (green(v) << 8) | blue(v);
      }
    }
  }
}

// RLE8 and RLE4. Runs past the row end are clipped and a jump past the last
// row ends the image, as GDI draws them; a code cut off by the end of the
// data is an error.
BmpResult decodeRle(std::span<const uint8_t> data, const BmpInfo& info, const std::array<uint32_t, 256>& lut,
                    RowWriter& rows) {
  const bool four = info.compression == BI_RLE4;
  const int64_t width = info.width, height = info.height;
  // x runs on past the row's end until a code resets it, so in long data it can grow far beyond
  // the width; hence 64 bits.
  int64_t x = 0, y = 0;
  size_t pos = 0;
  // Checks only the column. The row is in range because the loop tests y before each code, and no
  // code draws after changing y.
  auto put = [&](int64_t at, uint8_t index) {
    if (at < width) rows.row(static_cast<int32_t>(y))[at] = lut[index];
  };
  while (pos < data.size() && y < height) {
    if (pos + 2 > data.size()) return malformed("RLE data ends inside a code");
    const uint8_t count = data[pos], code = data[pos + 1];
    pos += 2;
    if (count > 0) {
      // An RLE4 run alternates the two halves of its byte: count 5 with code 0x12 draws 1, 2, 1,
      // 2, 1.
      for (int i = 0; i < count && x + i < width; ++i)
        put(x + i, four ? ((i & 1) ? (code & 0x0F) : (code >> 4)) : code);
      // Moves on by the full count even when the run was clipped, so later codes in this row stay
      // outside it too.
      x += count;
      continue;
    }
    if (code == 0) {
      x = 0;
      ++y;
    } else if (code == 1) {
      break;
    } else if (code == 2) {
      // A jump: right by the first byte and on by the second in file rows, which is upwards in the
      // picture. Skipped pixels keep the bitmap's fill.
      if (pos + 2 > data.size()) return malformed("RLE data ends inside a code");
      x += data[pos];
      y += data[pos + 1];
      pos += 2;
    } else {
      // Literal pixels are padded to an even number of bytes. For 5 pixels, RLE4 takes 8 / 4 * 2 =
      // 4 bytes and RLE8 takes 6 / 2 * 2 = 6.
      const size_t bytes = four ? (code + 3u) / 4 * 2 : (code + 1u) / 2 * 2;
      if (pos + bytes > data.size()) return malformed("RLE data ends inside an absolute run");
      for (int i = 0; i < code && x + i < width; ++i) {
        const uint8_t b = four ? data[pos + i / 2] : data[pos + i];
        put(x + i, four ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
      }
      x += code;
      pos += bytes;
    }
  }
  // Data that stops between two codes counts as a finished image, even without an end code.
  return {};
}

}  // namespace

BmpResult decodeBmp(std::span<const uint8_t> file, Dib& out, const BmpLimits& limits) {
  BmpInfo info;
  if (BmpResult r = readBmpInfo(file, info); !r.ok()) return r;
  // Must come before the bitmap is made: a few bytes of RLE can declare a huge picture, which
  // readBmpInfo does not compare with the file's length.
  if (info.width > limits.maxSide || info.height > limits.maxSide ||
      static_cast<int64_t>(info.width) * info.height > limits.maxPixels)
    return failure(BmpStatus::TooLarge, "image too large");

  Dib dib;
  dib.bitsPerPixel = info.bitsPerPixel;
  dib.compression = info.compression;
  // Indices past the table draw black.
  std::array<uint32_t, 256> lut;
  lut.fill(0xFF000000u);
  for (uint32_t i = 0; i < info.paletteEntries; ++i) {
    // Entries are stored blue, green, red; a fourth byte, if present, is skipped. readBmpInfo has
    // checked that the whole table is in the file.
    const size_t at = info.paletteOffset + static_cast<size_t>(i) * info.paletteEntrySize;
    const ColorRef c = rgb(file[at + 2], file[at + 1], file[at]);
    dib.palette.push_back(c);
    lut[i] = toPixel(c);
  }
  // Pixels an RLE image skips take the first colour.
  dib.image = Bitmap(info.width, info.height, toColorRef(lut[0]));
  // Keeps a reference to dib.image, so the bitmap has to be in place first.
  RowWriter rows(dib.image, info.topDown);
  const std::span<const uint8_t> data = file.subspan(info.pixelOffset);
  if (info.compression == BI_RLE8 || info.compression == BI_RLE4) {
    if (BmpResult r = decodeRle(data, info, lut, rows); !r.ok()) return r;
  } else if (info.bitsPerPixel <= 8) {
    decodeIndexed(data, info, lut, rows);
  } else {
    decodeDirect(data, info, rows);
  }
  // Reached only on success, so after a failure out still holds what it had.
  out = std::move(dib);
  return {};
}

}  // namespace gdi

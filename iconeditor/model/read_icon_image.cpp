/*
 * Reads one icon image into the workspace's shared header and bits and turns it into the bitmaps
 * of an IconImage. For ICO kinds the directory is searched from the start of the file; for the
 * others the caller must have placed the file at the record or image block. Each call resets the
 * header, multiFormFlag and readFailure, so a caller that needs them must take them before the
 * next read.
 */
#include "iconeditor/model/bits_conversion.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

namespace {

bool isIconSizeEntry(const IconDirEntry& e) { return e.width == 32 && e.height == 32 && e.colorCount == 16; }

// Finds the 32 x 32 sixteen-colour entry of an ICO file and moves to its image.
bool seekIcoImage(IconWorkspace& ws, IconFile& file, std::string_view& failure) {
  uint8_t raw[kDirEntrySize];
  file.seek(0);
  if (!file.readExact(raw, kDirectorySize)) {
    failure = text::kNotValidIconFile;
    return false;
  }
  DecodeDirectory(raw, ws.header.directory);
  for (unsigned i = 0; i < ws.header.directory.count; ++i) {
    if (!file.readExact(raw, kDirEntrySize)) {
      failure = text::kNotValidIconFile;
      return false;
    }
    DecodeDirEntry(raw, ws.header.entry);
    if (isIconSizeEntry(ws.header.entry)) {
      file.seek(ws.header.entry.imageOffset);
      return true;
    }
  }
  failure = text::kNot32x32ColorIcon;
  return false;
}

// Reads what precedes the bits at the position, by kind.
bool readImagePrefix(IconWorkspace& ws, IconFile& file, SourceKind kind) {
  if (kind == SourceKind::Ica) return file.skip(kIcaRecordPrefix);
  if (IsLibraryLike(kind)) {
    uint8_t greyOrder = 0;
    if (!file.skip(kRecordNameSize) || !file.readExact(&greyOrder, 1)) return false;
    // The bits of such a record take 7 as light grey and 8 as dark grey, so both entries are set
    // to match; a zero flag keeps the colours as reset.
    if (greyOrder != 0) {
      ws.header.colors[7] = QuadOf(gdi::rgb(192, 192, 192));
      ws.header.colors[8] = QuadOf(gdi::rgb(128, 128, 128));
    }
    return true;
  }
  uint8_t raw[kImageHeaderSize];
  if (!file.readExact(raw, sizeof raw)) return false;
  DecodeImageHeader(raw, ws.header);
  return true;
}

}  // namespace

bool ReadIconImage(IconWorkspace& ws, IconFile& file, IconImage& image, bool interactive, SourceKind kind) {
  ResetIconHeader(ws.header);
  ws.multiFormFlag = false;

  // This text also covers a prefix or bits cut short; seekIcoImage puts in another one when no
  // directory entry fits.
  std::string_view failure = text::kNotValidIconFile;
  bool ok = (!IsIcoLike(kind) || seekIcoImage(ws, file, failure)) && readImagePrefix(ws, file, kind) &&
            file.readExact(ws.bits.bytes.data(), kIconBitsSize);
  ws.readFailure = ok ? std::string_view() : failure;
  if (!ok) {
    if (interactive) ws.ui.message(failure, "", BoxIcon::Warning);
    return false;
  }

  if (ws.header.directory.count > 1) {
    ws.multiFormFlag = true;
    if (interactive) ws.ui.message(text::kMoreThanOneForm, text::kCaptionWarning, BoxIcon::Information);
  }
  BitsToBitmaps(ws, image);
  return true;
}

}  // namespace icon

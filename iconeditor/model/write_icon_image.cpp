#include <string>

#include "base/replacement_file.h"
#include "iconeditor/model/bits_conversion.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

namespace {

constexpr uint64_t kLibrarySignatureSize = 2;

std::optional<IconFile::Mode> openModeFor(SourceKind kind) {
  if (IsIcoLike(kind)) return IconFile::Mode::CreateTruncate;  // written whole through a temporary
  if (kind == SourceKind::Executable) return IconFile::Mode::ReadWrite;  // read to check the block first
  if (IsLibraryLike(kind)) return IconFile::Mode::Write;
  return std::nullopt;
}

// The whole ICO file of the image in the workspace.
std::string icoFileFromWorkspace(const IconWorkspace& ws) {
  std::string bytes(kDirectorySize + kDirEntrySize + kImageHeaderSize, '\0');
  auto* raw = reinterpret_cast<uint8_t*>(bytes.data());
  EncodeDirectory(ws.header.directory, raw);
  EncodeDirEntry(ws.header.entry, raw + kDirectorySize);
  EncodeImageHeader(ws.header, raw + kDirectorySize + kDirEntrySize);
  bytes.append(reinterpret_cast<const char*>(ws.bits.bytes.data()), kIconBitsSize);
  return bytes;
}

// Positions at the record to write, appending when the position holds 0.
// A position that is not inside the library is refused.
bool seekLibraryRecord(IconFile& file, uint32_t* recordPosition) {
  uint64_t end = file.size();
  if (recordPosition == nullptr || *recordPosition == 0) {
    if (end > UINT32_MAX) return false;
    file.seek(end);
    if (recordPosition) *recordPosition = static_cast<uint32_t>(end);
    return true;
  }
  if (*recordPosition < kLibrarySignatureSize || *recordPosition > end) return false;
  file.seek(*recordPosition);
  return true;
}

// An executable's image is overwritten only where a whole 32 x 32
// sixteen-colour image block stands, so a stale offset cannot damage the file.
bool seekExecutableImage(IconFile& file, const uint32_t* recordPosition) {
  if (recordPosition == nullptr || *recordPosition == 0) return false;
  if (static_cast<uint64_t>(*recordPosition) + kImageBlockSize > file.size()) return false;
  uint8_t raw[kInfoHeaderSize];
  file.seek(*recordPosition);
  if (!file.readExact(raw, sizeof raw)) return false;
  BitmapInfoHeader info;
  DecodeInfoHeader(raw, info);
  if (!IsIconImageHeader(info)) return false;
  file.seek(*recordPosition);
  return true;
}

bool writeExecutableHeader(IconWorkspace& ws, IconFile& file) {
  uint8_t raw[kImageHeaderSize];
  EncodeImageHeader(ws.header, raw);
  return file.writeExact(raw, sizeof raw);
}

}  // namespace

std::string IcoFileBytes(IconWorkspace& ws, const IconImage& image) {
  ResetIconHeader(ws.header);
  BitmapsToBits(ws, image);
  return icoFileFromWorkspace(ws);
}

bool WriteIconImage(IconWorkspace& ws, const IconImage& image, std::string_view directory, std::string_view fileName,
                    SourceKind kind, std::string_view recordName, uint32_t* recordPosition) {
  std::string path = std::string(directory) + std::string(fileName);
  auto mode = openModeFor(kind);
  if (!mode) return false;
  if (kind == SourceKind::Executable && ws.ui.ask(text::FillIn(text::kConfirmSaveIcon, {path}), text::kCaptionSave,
                                          Buttons::OkCancel, Answer::Ok) != Answer::Ok) {
    return false;
  }
  auto cannotWrite = [&] {
    ws.ui.message(text::FillIn(text::kCannotWriteTo, {path}), "", BoxIcon::Stop);
    return false;
  };
  const std::string host = HostPath(path);
  if (IsIcoLike(kind)) {
    // Written whole beside the old file and renamed over it: killed part-way
    // or on a full disk, the old file stands.
    base::ReplacementFile out;
    if (ExistsButCannotBeWritten(base::replacementTarget(host)) || !out.begin(host, 0666)) return cannotWrite();
    const std::string bytes = IcoFileBytes(ws, image);
    if (out.writeAt(0, bytes.data(), bytes.size()) && out.commit()) return true;
    ws.ui.message(text::FillIn(text::kErrorWritingTo, {path}), "", BoxIcon::Stop);
    return false;
  }
  auto file = IconFile::open(host, *mode);
  if (!file) return cannotWrite();

  ResetIconHeader(ws.header);
  BitmapsToBits(ws, image);

  bool placed;
  const uint64_t oldSize = file->size();
  const bool appending = IsLibraryLike(kind) && (recordPosition == nullptr || *recordPosition == 0);
  if (IsLibraryLike(kind)) {
    if (!seekLibraryRecord(*file, recordPosition)) return cannotWrite();
    uint8_t prefix[kRecordPrefixSize];
    EncodeRecordPrefix(recordName, ws.header.colors, prefix);
    placed = file->writeExact(prefix, sizeof prefix);
  } else {
    if (!seekExecutableImage(*file, recordPosition)) return cannotWrite();
    placed = writeExecutableHeader(ws, *file);
  }
  if (!placed || !file->writeExact(ws.bits.bytes.data(), kIconBitsSize)) {
    // A record that did not fit is taken off again: the library stays as it was.
    if (appending) {
      file->truncate(oldSize);
      if (recordPosition) *recordPosition = 0;
    }
    ws.ui.message(text::FillIn(text::kErrorWritingTo, {path}), "", BoxIcon::Stop);
    return false;
  }
  return true;
}

}  // namespace icon

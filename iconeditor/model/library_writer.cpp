#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "iconeditor/model/bits_conversion.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"

namespace icon {

namespace {

bool sameFile(const std::string& hostA, const std::string& hostB) {
  struct stat a {
  }, b{};
  return !hostA.empty() && !hostB.empty() && ::stat(hostA.c_str(), &a) == 0 && ::stat(hostB.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name a record gets: cut at its first "." or after 8 characters.
std::string recordNameOf(std::string_view name) {
  return std::string(name.substr(0, std::min(name.find('.'), static_cast<size_t>(kRecordNameSize))));
}

enum class OpenResult { Opened, Cancelled, Failed };

// Opens an existing library for appending or rewriting, as the user decides,
// or creates it. Leaves the file positioned where the records go.
OpenResult openTarget(Ui& ui, const std::string& host, bool appendOnly, std::optional<IconFile>& file) {
  if (!appendOnly) file = IconFile::open(host, IconFile::Mode::ReadWrite);
  if (file) {
    char sig[2] = {};
    bool isLibrary = file->readExact(sig, 2) && isSignature(sig, kRvlSignature);
    bool truncate;
    if (isLibrary) {
      Answer a = ui.ask(text::kLibraryExists, text::kCaptionSaveAsLibrary, Buttons::YesNoCancel, Answer::Yes);
      if (a == Answer::Cancel) return OpenResult::Cancelled;
      truncate = a == Answer::No;
    } else {
      if (ui.ask(text::kNotALibrary, text::kCaptionWarning, Buttons::OkCancel, Answer::Cancel) != Answer::Ok) {
        return OpenResult::Cancelled;
      }
      truncate = true;
    }
    if (truncate && !file->truncate(0)) return OpenResult::Failed;
  } else {
    file = IconFile::open(host, IconFile::Mode::CreateKeep);
    if (!file) return OpenResult::Failed;
  }
  file->seek(file->size());
  return OpenResult::Opened;
}

}  // namespace

std::string temporaryLibraryName(std::string_view file) {
  if (file.empty()) return {};
  // The first character, with all of its UTF-8 bytes.
  size_t first = 1;
  if (static_cast<unsigned char>(file[0]) >= 0xC0) {
    while (first < file.size() && (static_cast<unsigned char>(file[first]) & 0xC0) == 0x80) ++first;
  }
  return std::string(file[0] == '$' ? "!" : "$") + std::string(file.substr(first));
}

namespace {

// Where a library written over itself is put together: beside the file the
// name leads to (through symbolic links), so the rename lands on it.
std::pair<std::string, std::string> temporaryBeside(const std::string& host) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(host, ec);
  if (ec) real = host;
  std::filesystem::path temp = real.parent_path() / temporaryLibraryName(real.filename().string());
  return {real.string(), temp.string()};
}

}  // namespace

bool WriteLibrary(IconWorkspace& ws, SlotTable& table, int slot, std::string_view directory, std::string_view file,
                  bool fresh) {
  PreviewSlot& s = table[slot];
  std::string target = std::string(directory) + std::string(file);
  std::string targetHost = hostPath(target);
  bool overSource = (directory == s.sourceDirectory && file == s.sourceFile) ||
                    sameFile(targetHost, hostPath(s.displayDirectory + s.displayFile));
  std::string writeHost = targetHost;
  if (overSource) std::tie(targetHost, writeHost) = temporaryBeside(targetHost);

  std::optional<IconFile> out;
  if (overSource) {
    // Always a new temporary file: one left behind by a crash must not end
    // up in front of the records.
    out = IconFile::open(writeHost, IconFile::Mode::CreateTruncate);
  } else {
    OpenResult r = openTarget(ws.ui, writeHost, fresh, out);
    if (r == OpenResult::Cancelled) return false;
    if (r == OpenResult::Failed) out.reset();
  }
  if (!out) {
    ws.ui.message(text::fillIn(text::kCannotWriteTo, {target}), "", BoxIcon::Stop);
    return false;
  }

  auto fail = [&] {
    ws.ui.message(text::fillIn(text::kErrorWritingTo, {target}), "", BoxIcon::Stop);
    out.reset();
    if (overSource) std::remove(writeHost.c_str());
    return false;
  };
  if (out->tell() == 0 && !out->writeExact(kRvlSignature, sizeof kRvlSignature)) return fail();

  // New offsets and names take effect only once the whole library is written,
  // so a failure leaves the slot matching the file it still shows.
  std::vector<std::pair<uint32_t, std::string>> written(s.entries.size());
  ResetIconHeader(ws.header);
  for (int i = 0; i < s.count(); ++i) {
    if (s.entries[i].deleted()) continue;
    if (!EnsureIconLoaded(ws, table, slot, i)) return fail();
    BitmapsToBits(ws, *s.entries[i].image);
    if (out->tell() > UINT32_MAX) return fail();
    std::string name = recordNameOf(s.entries[i].name);
    written[i] = {static_cast<uint32_t>(out->tell()), name};
    uint8_t record[kRvlRecordSize];
    encodeRecordPrefix(name, ws.header.colors, record);
    std::copy(ws.bits.bytes.begin(), ws.bits.bytes.end(), record + kRecordPrefixSize);
    if (!out->writeExact(record, sizeof record)) return fail();
  }
  out.reset();
  // rename() replaces the original in one step: there is no moment without it.
  if (overSource && std::rename(writeHost.c_str(), targetHost.c_str()) != 0) return fail();

  // Deleted entries have no record in the new file: they go from the slot too.
  std::vector<IconEntry> kept;
  for (int i = 0; i < s.count(); ++i) {
    if (s.entries[i].deleted()) continue;
    IconEntry& e = s.entries[i];
    e.offset = written[i].first;
    e.name = std::move(written[i].second);
    e.hostPath.clear();
    kept.push_back(std::move(e));
  }
  s.entries = std::move(kept);
  s.selected = std::min(s.selected, s.count() - 1);
  s.displayDirectory = std::string(directory);
  s.displayFile = std::string(file);
  s.kind = SourceKind::Library;
  return true;
}

}  // namespace icon

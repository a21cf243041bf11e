#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/replacement_file.h"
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

// Where the records go: appended to a library that stays where it is, or a
// new file beside the target that replaces it whole once every record is in
// it (a failure part-way leaves the old file, and the mode bits carry over).
class LibraryOutput {
 public:
  void appendTo(IconFile file) {
    position_ = startSize_ = file.size();
    file.seek(position_);
    append_ = std::move(file);
  }
  bool replace(const std::string& host) {
    position_ = 0;
    return whole_.begin(host, 0666);
  }
  uint64_t position() const { return position_; }
  bool write(const void* data, size_t length) {
    bool ok = append_ ? append_->writeExact(data, length) : whole_.writeAt(position_, data, length);
    if (ok) position_ += length;
    return ok;
  }
  // The records are all there: the new file takes the target's place.
  bool finish() {
    if (!append_) return whole_.commit();
    append_.reset();
    return true;
  }
  // Nothing of a failed write stays: records appended are taken off, a new
  // file is thrown away.
  void abandon() {
    if (append_) append_->truncate(startSize_);
    append_.reset();
    whole_.discard();
  }

 private:
  std::optional<IconFile> append_;
  uint64_t startSize_ = 0;
  base::ReplacementFile whole_;
  uint64_t position_ = 0;
};

enum class OpenResult { Opened, Cancelled, Failed };

// An existing library is appended to or replaced, as the user decides; a
// file that is none is replaced when the user allows it; a missing one is
// made. With appendOnly an existing file is appended to without a question.
OpenResult openTarget(Ui& ui, const std::string& host, bool appendOnly, LibraryOutput& out) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return out.replace(host) ? OpenResult::Opened : OpenResult::Failed;
  std::optional<IconFile> file = IconFile::open(host, IconFile::Mode::ReadWrite);
  if (!file) return OpenResult::Failed;
  if (!appendOnly) {
    char sig[2] = {};
    bool isLibrary = file->readExact(sig, 2) && IsSignature(sig, kRvlSignature);
    bool replace;
    if (isLibrary) {
      Answer a = ui.ask(text::kLibraryExists, text::kCaptionSaveAsLibrary, Buttons::YesNoCancel, Answer::Yes);
      if (a == Answer::Cancel) return OpenResult::Cancelled;
      replace = a == Answer::No;
    } else {
      if (ui.ask(text::kNotALibrary, text::kCaptionWarning, Buttons::OkCancel, Answer::Cancel) != Answer::Ok) {
        return OpenResult::Cancelled;
      }
      replace = true;
    }
    if (replace) {
      file.reset();
      return out.replace(host) ? OpenResult::Opened : OpenResult::Failed;
    }
  }
  out.appendTo(std::move(*file));
  return OpenResult::Opened;
}

}  // namespace

bool WriteLibrary(IconWorkspace& ws, SlotTable& table, int slot, std::string_view directory, std::string_view file,
                  bool fresh) {
  PreviewSlot& s = table[slot];
  std::string target = std::string(directory) + std::string(file);
  std::string targetHost = HostPath(target);
  bool overSource = (directory == s.sourceDirectory && file == s.sourceFile) ||
                    sameFile(targetHost, HostPath(s.displayDirectory + s.displayFile));
  LibraryOutput out;
  // Over its own source the library is always written afresh: the old file
  // is read from while the new one is put together.
  OpenResult opened = !overSource ? openTarget(ws.ui, targetHost, fresh, out)
                     : !ExistsButCannotBeWritten(base::replacementTarget(targetHost)) && out.replace(targetHost)
                         ? OpenResult::Opened
                         : OpenResult::Failed;
  if (opened == OpenResult::Cancelled) return false;
  if (opened == OpenResult::Failed) {
    ws.ui.message(text::FillIn(text::kCannotWriteTo, {target}), "", BoxIcon::Stop);
    return false;
  }

  auto fail = [&] {
    out.abandon();
    ws.ui.message(text::FillIn(text::kErrorWritingTo, {target}), "", BoxIcon::Stop);
    return false;
  };
  if (out.position() == 0 && !out.write(kRvlSignature, sizeof kRvlSignature)) return fail();

  // New offsets and names take effect only once the whole library is written,
  // so a failure leaves the slot matching the file it still shows.
  std::vector<std::pair<uint32_t, std::string>> written(s.entries.size());
  ResetIconHeader(ws.header);
  for (int i = 0; i < s.count(); ++i) {
    if (s.entries[i].deleted()) continue;
    if (!EnsureIconLoaded(ws, table, slot, i)) return fail();
    BitmapsToBits(ws, *s.entries[i].image);
    if (out.position() > UINT32_MAX) return fail();
    std::string name = recordNameOf(s.entries[i].name);
    written[i] = {static_cast<uint32_t>(out.position()), name};
    uint8_t record[kRvlRecordSize];
    EncodeRecordPrefix(name, ws.header.colors, record);
    std::copy(ws.bits.bytes.begin(), ws.bits.bytes.end(), record + kRecordPrefixSize);
    if (!out.write(record, sizeof record)) return fail();
  }
  if (!out.finish()) return fail();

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

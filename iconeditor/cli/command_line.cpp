/*
 * Runs ravelle without windows: checks the arguments, loads the icons of the named file, folder or
 * pattern into one preview slot, then prints them or writes them out as ICO files. readContainer
 * picks the reader and fills slot 0 of the SlotTable; list and extract work on that same slot, so
 * reading has to come first. The workspace, the table and the ConsoleUi are made anew for a run,
 * and the ConsoleUi's message count tells at the end whether a failure has already been explained.
 * The exit code is 2 for wrong arguments, 1 for a failure and 0 otherwise.
 */
#include "iconeditor/cli/command_line.h"

#include <filesystem>
#include <set>

#include "base/cp1252.h"
#include "dosfs/dosfs.h"
#include "iconeditor/cli/console_ui.h"
#include "iconeditor/model/executable.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"

namespace icon::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
// The one slot of the table used here; the readers, list and extract must agree on it.
constexpr int kSlot = 0;

// Model paths are Windows-1252; a host directory ends in "/".
std::string modelPath(const fs::path& p) { return base::utf8ToCp1252(p.string()); }
// "/tmp" becomes "/tmp/" while "/" stays as it is, so a file name can be appended directly.
std::string modelDirectory(const fs::path& p) {
  std::string d = modelPath(p);
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

// Builds the one entry of a plain ICO file by hand. The entry is pushed only after the image was
// read, so a failure leaves slot.entries as it was.
bool readSingleIco(IconWorkspace& ws, PreviewSlot& slot) {
  std::string host = HostPath(slot.displayDirectory + slot.displayFile);
  auto file = IconFile::open(host, IconFile::Mode::Read);
  auto image = std::make_unique<IconImage>();
  if (!file || !ReadIconImage(ws, *file, *image, true, SourceKind::Ico)) return false;
  IconEntry entry;
  entry.name = LowerAscii(slot.displayFile);
  entry.hostPath = host;
  entry.image = std::move(image);
  // Taken from the workspace after ReadIconImage has run, so the two must stay in this order.
  entry.multiFormFlag = ws.multiFormFlag;
  slot.entries.push_back(std::move(entry));
  slot.selected = 0;
  return true;
}

// Reads the container named on the command line into slot 0, its kind told
// by its first bytes.
bool readContainer(IconWorkspace& ws, SlotTable& table, const std::string& argument) {
  PreviewSlot& slot = table[kSlot];
  std::error_code ec;
  // Made absolute first so that a bare name such as "sun.ico" has a parent folder for
  // displayDirectory.
  fs::path path = fs::absolute(fs::path(argument), ec);
  // The folder test comes before the wildcard one: an existing folder whose own name holds a
  // wildcard character is read as a folder, with "*.ico" as its pattern.
  if (fs::is_directory(path, ec) || dosfs::hasWildcard(path.filename().string())) {
    bool pattern = !fs::is_directory(path, ec);
    slot.kind = SourceKind::Ico;
    slot.displayDirectory = modelDirectory(pattern ? path.parent_path() : path);
    slot.displayFile = pattern ? modelPath(path.filename()) : "*.ico";
    return ReadIcoDirectory(ws, table, kSlot);
  }
  slot.displayDirectory = modelDirectory(path.parent_path());
  slot.displayFile = modelPath(path.filename());
  slot.sourceDirectory = slot.displayDirectory;
  slot.sourceFile = slot.displayFile;

  auto file = IconFile::open(path.string(), IconFile::Mode::Read);
  if (!file) {
    ws.ui.message(base::utf8ToCp1252("cannot open " + path.string()), "", BoxIcon::Stop);
    return false;
  }
  char sig[2] = {};
  file->readExact(sig, 2);
  // The comma expression sets slot.kind before the reader runs on the slot. The two library
  // signatures are tried first; what matches neither goes to CheckFileKind.
  if (IsSignature(sig, kRvlSignature))
    return slot.kind = SourceKind::Library, ReadLibrary(ws, table, kSlot, SourceKind::Library);
  if (IsSignature(sig, kIcaSignature))
    return slot.kind = SourceKind::Ica, ReadLibrary(ws, table, kSlot, SourceKind::Ica);
  switch (CheckFileKind(ws.ui, *file, true)) {
    case FileKind::Ico:
      return slot.kind = SourceKind::Ico, readSingleIco(ws, slot);
    case FileKind::Executable:
      return slot.kind = SourceKind::Executable, ReadExecutable(ws, table, kSlot);
    default:
      return false;
  }
}

// Prints the index in the slot, so a deleted entry would still take up a number.
void list(const PreviewSlot& slot, std::ostream& out) {
  for (int i = 0; i < slot.count(); ++i) {
    const IconEntry& e = slot.entries[i];
    out << i << '\t' << base::cp1252ToUtf8(e.name) << '\t' << e.offset << '\n';
  }
}

// The ICO file name of an entry, made unique among those written in this run.
std::string icoNameFor(const IconEntry& entry, std::set<std::string>& used) {
  // A name already used gets a number before its extension, starting at 2: three entries called
  // "sun" become "sun.ico", "sun-2.ico" and "sun-3.ico". The insert into `used` is both the test
  // and the reservation.
  std::string name = FileNameOf(entry.name);
  if (!HasExtension(name)) name += ".ico";
  std::string candidate = name;
  size_t dot = name.rfind('.');
  for (int n = 2; !used.insert(candidate).second; ++n) {
    candidate = name.substr(0, dot) + "-" + std::to_string(n) + name.substr(dot);
  }
  return candidate;
}

// Writes the entries that are not deleted and returns true only if each one was loaded and
// written. An empty slot gives true, so the caller has to add the result of the reading.
bool extract(IconWorkspace& ws, SlotTable& table, const std::string& directory) {
  std::error_code ec;
  fs::create_directories(fs::path(directory), ec);
  const fs::path absolute = fs::absolute(fs::path(directory), ec);
  // The result of create_directories is not looked at; what counts is that a folder is there now,
  // which also covers one that existed before.
  if (ec || !fs::is_directory(absolute, ec)) {
    ws.ui.message(base::utf8ToCp1252("cannot make the folder " + directory), "", BoxIcon::Stop);
    return false;
  }
  std::string dir = modelDirectory(absolute);
  std::set<std::string> used;
  bool all = true;
  PreviewSlot& slot = table[kSlot];
  for (int i = 0; i < slot.count(); ++i) {
    if (slot.entries[i].deleted()) continue;
    std::string name = icoNameFor(slot.entries[i], used);
    // `all` stands last so that an earlier failure does not short-circuit the work on later icons.
    // EnsureIconLoaded comes first because the write dereferences the entry's image.
    all = EnsureIconLoaded(ws, table, kSlot, i) &&
          WriteIconImage(ws, *slot.entries[i].image, dir, name, SourceKind::Ico, "", nullptr) && all;
  }
  return all;
}

}  // namespace

void PrintUsage(std::ostream& out) {
  out << "usage: ravelle [FILE]              the editor's windows; FILE an ICO, RVL, RVZ or ZIP file\n"
         "       ravelle --list FILE         one line per icon: index, name, file offset\n"
         "       ravelle --extract FILE DIR  each icon as an ICO file in DIR\n"
         "FILE of --list and --extract: an ICO, RVL, ICA or NE file, or a directory or pattern of ICO files\n";
}

// Looks at the first argument alone, so "--list" without a file still comes here and
// RunCommandLine answers it with the usage text.
bool IsCommandLineUse(const std::vector<std::string>& args) {
  return !args.empty() && (args[0] == "--list" || args[0] == "--extract");
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool listing = args.size() == 2 && args[0] == "--list";
  bool extracting = args.size() == 3 && args[0] == "--extract";
  if (!listing && !extracting) {
    PrintUsage(err);
    return kUsageError;
  }
  if (args[1].empty() || (extracting && args[2].empty())) {
    err << "ravelle: an empty name names no file or folder\n";
    return 1;
  }
  ConsoleUi ui(err);
  IconWorkspace ws(ui);
  SlotTable table;
  const bool read = readContainer(ws, table, args[1]);
  const int leftOut = table[kSlot].iconsLeftOut;
  // The readers say nothing of some damage (a cut-off library, one bad file
  // among many): a failure always gets its line.
  if (leftOut > 0) {
    err << "ravelle: " << args[1] << ": " << leftOut << (leftOut == 1 ? " icon" : " icons")
        << " could not be read (damaged, cut off, or more than a library shows)\n";
  } else if (!read && ui.messages() == 0) {
    err << "ravelle: " << args[1] << ": not a readable icon file (damaged or cut off)\n";
  }
  // Icons left out make the run a failure, yet those that were read are still listed or extracted
  // below.
  bool ok = read && leftOut == 0;
  if (listing) list(table[kSlot], out);
  // extract stands left of && so that it runs even when `ok` is already false.
  if (extracting) ok = extract(ws, table, args[2]) && ok;
  return ok ? 0 : 1;
}

}  // namespace icon::cli

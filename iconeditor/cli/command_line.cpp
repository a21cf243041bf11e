#include "iconeditor/cli/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "base/replacement_file.h"
#include "dosfs/dosfs.h"
#include "iconeditor/cli/console_ui.h"
#include "base/terminal_text.h"
#include "iconeditor/model/executable.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"

namespace icon::cli {

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
// The one slot of the table used here; the readers, list and extract must agree on it.
constexpr int kSlot = 0;

// Model paths keep every byte of the host's; a host directory ends in "/".
std::string modelPath(const fs::path& p) { return ModelName(p.string()); }
std::string modelDirectory(const fs::path& p) {
  std::string d = modelPath(p);
  if (d.empty() || d.back() != '/') d += '/';
  return d;
}

// Why a container could not be opened: the reader opens only regular files.
std::string whyNotOpened(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "Not a regular file";
  return std::strerror(::access(path.c_str(), R_OK) != 0 ? errno : EACCES);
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
  fs::path path = fs::absolute(fs::path(argument), ec);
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
    ws.ui.message("cannot open " + ModelName(path.string()) + ": " + whyNotOpened(path), "", BoxIcon::Stop);
    return false;
  }
  char sig[2] = {};
  file->readExact(sig, 2);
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

void list(const PreviewSlot& slot, std::ostream& out) {
  for (int i = 0; i < slot.count(); ++i) {
    const IconEntry& e = slot.entries[i];
    out << i << '\t' << base::escapedForTerminal(HostName(e.name)) << '\t' << e.offset << '\n';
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

// One ICO file of DIR. A new file is written in place and flushed with the
// others at the end: a crash before that loses nothing the user had. One
// that was there already is replaced whole, so it is never left half written.
bool writeExtracted(IconWorkspace& ws, const IconImage& image, const std::string& directory, const std::string& name) {
  const std::string host = HostName(directory + name);
  const std::string bytes = IcoFileBytes(ws, image);
  auto failed = [&] {
    ws.ui.message(text::FillIn(text::kErrorWritingTo, {directory + name}), "", BoxIcon::Stop);
    return false;
  };
  int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  const bool replace = fd < 0 && errno == EEXIST && !ExistsButCannotBeWritten(base::replacementTarget(host));
  if (replace) return base::replaceFileContents(host, bytes) == 0 || failed();
  if (fd < 0) {
    ws.ui.message(text::FillIn(text::kCannotWriteTo, {directory + name}), "", BoxIcon::Stop);
    return false;
  }
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (::close(fd) != 0 || !written) {
    ::unlink(host.c_str());
    return failed();
  }
  return true;
}

bool extract(IconWorkspace& ws, SlotTable& table, const std::string& directory) {
  std::error_code ec;
  fs::create_directories(fs::path(directory), ec);
  const fs::path absolute = fs::absolute(fs::path(directory), ec);
  if (ec || !fs::is_directory(absolute, ec)) {
    ws.ui.message("cannot make the folder " + ModelName(directory), "", BoxIcon::Stop);
    return false;
  }
  std::string dir = modelDirectory(absolute);
  std::set<std::string> used;
  bool all = true;
  PreviewSlot& slot = table[kSlot];
  for (int i = 0; i < slot.count(); ++i) {
    if (slot.entries[i].deleted()) continue;
    std::string name = icoNameFor(slot.entries[i], used);
    all = EnsureIconLoaded(ws, table, kSlot, i) && writeExtracted(ws, *slot.entries[i].image, dir, name) && all;
  }
  // Everything written reaches the disk at once, in one flush.
  int folder = ::open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    if (::syncfs(folder) != 0) all = false;
    ::close(folder);
  }
  return all;
}

// The lines that say what a read left out, and why.
void reportLeftOut(std::ostream& err, const std::string& argument, const IconsLeftOut& leftOut) {
  auto line = [&](int n, std::string_view why) {
    if (n > 0) err << "ravelle: " << argument << ": " << n << (n == 1 ? " icon " : " icons ") << why << '\n';
  };
  line(leftOut.unreadable, "could not be read (damaged or cut off)");
  line(leftOut.otherFormat, "left out: no 32 x 32 16-colour image");
  line(leftOut.beyondCap, "left out: more than the 400 a window shows");
}

bool isLongOption(const std::string& arg) { return arg.starts_with("--"); }

}  // namespace

void PrintUsage(std::ostream& out) {
  out << "usage: ravelle [FILE]              the editor's windows; FILE an ICO, RVL, RVZ or ZIP file\n"
         "       ravelle --list FILE         one line per icon: index, name, file offset\n"
         "       ravelle --extract FILE DIR  each icon as an ICO file in DIR\n"
         "Edits 32 x 32 sixteen-colour icons and the files that hold them: icon files,\n"
         "libraries, archives and programs. FILE of --list and --extract: an ICO, RVL, ICA\n"
         "or NE file, or a directory or pattern of ICO files.\n";
}

// Any long option: the windows take none, so an unknown one is refused
// here rather than opening an empty editor. Qt's own options are single-dash.
bool IsCommandLineUse(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), isLongOption);
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const bool known = !args.empty() && (args[0] == "--list" || args[0] == "--extract");
  bool listing = args.size() == 2 && args[0] == "--list";
  bool extracting = args.size() == 3 && args[0] == "--extract";
  if (!listing && !extracting) {
    auto unknown = std::find_if(args.begin(), args.end(), isLongOption);
    if (!known && unknown != args.end()) err << "ravelle: unknown option " << base::escapedForTerminal(*unknown) << '\n';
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
  const std::string shownArgument = base::escapedForTerminal(args[1]);
  const bool read = readContainer(ws, table, args[1]);
  const PreviewSlot& slot = table[kSlot];
  const IconsLeftOut leftOut = slot.iconsLeftOut;
  // A folder or pattern that matched no file had its message from the reader.
  const bool matchedNothing = slot.kind == SourceKind::Ico && slot.count() == 0 && leftOut.total() == 0;
  // The readers say nothing of some damage (a cut-off library, one bad file
  // among many): a failure always gets its line.
  reportLeftOut(err, shownArgument, leftOut);
  if (!read && leftOut.total() == 0 && ui.messages() == 0) {
    err << "ravelle: " << shownArgument << ": not a readable icon file (damaged or cut off)\n";
  }
  bool ok = read && leftOut.total() == 0 && !matchedNothing;
  if (listing) list(slot, out);
  if (extracting) ok = extract(ws, table, args[2]) && ok;
  return ok ? 0 : 1;
}

}  // namespace icon::cli

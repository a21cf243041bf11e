// How fast the icon model reads and writes its containers, beside icoutils
// doing the same job in the same run:
//   400-icon RVL library: read, write as a new library, compact over itself
//   directory of 400 ICO files: read in-process; list and extract as programs
//     (ravelle --list/--extract against icotool -l/-x)
//   400-group NE file: read; extract as programs (against wrestool -x)
// Each figure is the best of several runs. Ratios are peer time / our time.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "iconeditor/model/executable.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/library.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"

using namespace icon;
using namespace icon::fixtures;
namespace fs = std::filesystem;

namespace {

constexpr int kIcons = 400;
constexpr int kRuns = 7;

// Answers in place of a user, so no message or question can hold up a timed run.
class QuietUi : public Ui {
 public:
  void message(std::string_view, std::string_view, BoxIcon) override {}
  Answer ask(std::string_view, std::string_view, Buttons, Answer) override { return Answer::No; }  // overwrite
};

double bestMs(const std::function<void()>& prepare, const std::function<bool()>& run) {
  double best = 1e300;
  for (int i = 0; i < kRuns; ++i) {
    // Runs before the clock starts, so restoring files and slots costs nothing in the figure.
    prepare();
    auto start = std::chrono::steady_clock::now();
    // One failed run discards the earlier times and gives -1, which report() prints as failed or,
    // for the peer, as unavailable.
    if (!run()) return -1;
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

bool have(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }
bool shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
// For paths that hold no single quote. A wildcard has to be added outside the quotes, as in the
// icotool calls, or the shell would not expand it.
std::string shellQuoted(const std::string& s) { return "'" + s + "'"; }

void report(const char* what, double ours, const char* peerName = nullptr, double peer = -1) {
  if (ours < 0) {
    std::printf("%-44s failed\n", what);
    return;
  }
  std::printf("%-44s %9.2f ms", what, ours);
  // Peer over ours: 30 ms against 10 ms gives 3.00, three times as fast as the peer. Without a
  // peer name the row ends after our own figure.
  if (peerName && peer >= 0) std::printf("   %-14s %9.2f ms   ratio %6.2f", peerName, peer, peer / ours);
  if (peerName && peer < 0) std::printf("   %-14s unavailable", peerName);
  std::printf("\n");
}

}  // namespace

int main(int, char** argv) {
  TempDir dir;
  QuietUi ui;
  IconWorkspace ws(ui);
  // The ravelle program is expected in the folder of this benchmark's own executable, whatever the
  // current directory is.
  std::string ravelle = (fs::canonical(fs::path("/proc/self/exe")).parent_path() / "ravelle").string();
  (void)argv;

  std::vector<RvlRecord> records;
  // Names run from i1000 to i1399, all of one length, so sorting by name keeps the order of the
  // numbers. The ICO files below get the same names and pictures.
  for (int i = 0; i < kIcons; ++i) records.push_back({"i" + std::to_string(1000 + i), 0, sampleIcon(i)});
  writeFile(dir.file("lib.rvl"), rvlFile(records));
  fs::create_directory(dir.file("icons"));
  for (int i = 0; i < kIcons; ++i) {
    writeFile(dir.file("icons/i" + std::to_string(1000 + i) + ".ico"),
              icoFile({icoImage(sampleIcon(i), DefaultColorTable)}));
  }
  NeBuilder ne;
  // Resource numbers start at 1, so this file holds samples 1 to 400 where the others hold 0 to
  // 399. Each group has one entry, which refers to the icon of the same number.
  for (uint16_t i = 1; i <= kIcons; ++i)
    ne.group(i, {{32, 32, 16, i}}).icon(i, imageBlock(sampleIcon(i), DibColorTable));
  writeFile(dir.file("app.exe"), ne.build());

  SlotTable table;
  // Puts a fresh slot in place before naming the source, so the count checked after a read can
  // only come from that read.
  auto showFile = [&](const std::string& directory, const std::string& file, SourceKind kind) {
    table[0] = PreviewSlot();
    table[0].kind = kind;
    table[0].displayDirectory = table[0].sourceDirectory = directory;
    table[0].displayFile = table[0].sourceFile = file;
  };
  auto nothing = [] {};

  std::printf("icon model benchmark: %d icons, best of %d runs\n\n", kIcons, kRuns);

  report("read RVL library",
         bestMs([&] { showFile(dir.path(), "lib.rvl", SourceKind::Library); },
                [&] { return ReadLibrary(ws, table, 0, SourceKind::Library) && table[0].count() == kIcons; }));
  // Writes the icons the library read above left in slot 0, so it has to follow that report. The
  // copy is removed before each run, so the file is new each time.
  report("write RVL library (new file)",
         bestMs([&] { fs::remove(dir.file("copy.rvl")); },
                [&] { return WriteLibrary(ws, table, 0, dir.path(), "copy.rvl", false); }));
  report("compact RVL library over itself (1/4 deleted)",
         bestMs(
             [&] {
               // Compaction rewrites work.rvl, so each run begins with a new copy of the full
               // library.
               fs::copy_file(dir.file("lib.rvl"), dir.file("work.rvl"), fs::copy_options::overwrite_existing);
               showFile(dir.path(), "work.rvl", SourceKind::Library);
               ReadLibrary(ws, table, 0, SourceKind::Library);
               // Marks entries 0, 4, up to 396: 100 of the 400.
               for (int i = 0; i < kIcons; i += 4) table[0].entries[i].name = "~DELETED";
               for (auto& e : table[0].entries) e.image.reset();  // read back from the file, as after eviction
             },
             [&] { return WriteLibrary(ws, table, 0, dir.path(), "work.rvl", false); }));

  report("read ICO directory (in process)",
         bestMs([&] { showFile(dir.file("icons/"), "*.ico", SourceKind::Ico); },
                [&] { return ReadIcoDirectory(ws, table, 0) && table[0].count() == kIcons; }));
  report("read NE icons (in process)",
         bestMs([&] { showFile(dir.path(), "app.exe", SourceKind::Executable); },
                [&] { return ReadExecutable(ws, table, 0) && table[0].count() == kIcons; }));
  std::printf("\nas programs, against icoutils:\n");

  std::string icons = dir.file("icons");
  // Stays -1 when the tool is not installed, and report() then prints it as unavailable.
  double peer = -1;
  if (have("icotool")) peer = bestMs(nothing, [&] { return shell("icotool -l " + shellQuoted(icons) + "/*.ico"); });
  report("list ICO directory", bestMs(nothing, [&] { return shell(ravelle + " --list " + shellQuoted(icons)); }),
         "icotool -l", peer);

  // Gives each run an empty output folder, so extraction does not meet the files of the run
  // before. As the prepare step it is not timed.
  auto cleanOut = [&] {
    fs::remove_all(dir.file("out"));
    fs::create_directory(dir.file("out"));
  };
  // Cleared so that a missing tool does not show the figure of the previous comparison.
  peer = -1;
  if (have("icotool")) {
    peer = bestMs(cleanOut, [&] {
      return shell("icotool -x -o " + shellQuoted(dir.file("out")) + " " + shellQuoted(icons) + "/*.ico");
    });
  }
  report(
      "extract ICO directory",
      bestMs(cleanOut,
             [&] { return shell(ravelle + " --extract " + shellQuoted(icons) + " " + shellQuoted(dir.file("out"))); }),
      "icotool -x", peer);

  peer = -1;
  if (have("wrestool")) {
    peer = bestMs(cleanOut, [&] {
      // Type 14 is the group icon resource, so wrestool writes whole icons rather than their
      // single images.
      return shell("wrestool -x -t14 -o " + shellQuoted(dir.file("out")) + " " + shellQuoted(dir.file("app.exe")));
    });
  }
  report("extract NE icons",
         bestMs(cleanOut,
                [&] {
                  return shell(ravelle + " --extract " + shellQuoted(dir.file("app.exe")) + " " +
                               shellQuoted(dir.file("out")));
                }),
         "wrestool -x", peer);
  // The tools write different formats, so the icotool ratio also holds the cost of encoding PNG.
  std::printf("\nicotool -x writes PNG files, ravelle ICO files; wrestool -x writes each group as an ICO file.\n");
  return 0;
}

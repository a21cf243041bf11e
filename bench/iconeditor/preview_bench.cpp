// How long a Preview window takes to show a 400-icon RVL library: the
// library read and the first screen painted in a real window (offscreen),
// beside icotool listing the same 400 icons as ICO files in the same run.
// Each figure is the best of several runs; the ratio is peer time / ours.
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "iconeditor/app/window_set.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/preview/icon_grid_view.h"
#include "iconeditor/preview/preview_window.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"

// Writes the same 400 sample icons as single ICO files and as one RVL library, then times a
// preview window loading and painting the library against icotool listing the files. Both jobs go
// through one best-of helper, where a negative time means failure: for the window that ends the
// program with status 1, for icotool it only drops the comparison. The environment is prepared
// before the QApplication is made, since Qt chooses its platform plugin there.
extern char** environ;

using namespace icon;
using namespace icon::fixtures;

namespace {

constexpr int kIcons = 400;
constexpr int kRuns = 7;

// The first failing run ends the series with -1, which no measured time can be, so callers test
// the sign. The huge starting value gives way to the first run's time.
double bestMs(const std::function<bool()>& run) {
  double best = 1e300;
  for (int i = 0; i < kRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (!run()) return -1;
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// The program with its arguments, no shell, output thrown away.
bool runQuietly(std::vector<std::string> args) {
  // The pointers lead into the strings of args, which is this function's own copy and outlives the
  // child's start; the closing null is what ends an argument list.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // posix_spawnp returns its error number, and the order of the tests matters: only a child that
  // was started is waited for.
  return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A platform the user has set stays in force.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TempDir dir;
  setenv("TEMP", dir.path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  QApplication app(argc, argv);

  std::vector<RvlRecord> records;
  std::vector<std::string> icotool{"icotool", "-l"};
  std::filesystem::create_directory(dir.file("icons"));
  for (int i = 0; i < kIcons; ++i) {
    // Counting from 1000 keeps the names equally long, i1000 to i1399, so sorting by name and by
    // number gives the same order.
    std::string name = "i" + std::to_string(1000 + i);
    records.push_back({name, 0, sampleIcon(i)});
    writeFile(dir.file("icons/" + name + ".ico"), icoFile({icoImage(sampleIcon(i), DefaultColorTable)}));
    icotool.push_back(dir.file("icons/" + name + ".ico"));
  }
  writeFile(dir.file("lib.rvl"), rvlFile(records));

  app::Windows().quit = [] {};
  if (!app::OpenPreviewWindow(true)) return 1;
  PreviewWindow* w = app::Windows().previews[0];
  w->resize(1000, 700);
  // Handles the events already waiting, those of the resize among them, before the clock starts.
  QCoreApplication::processEvents();

  double ours = bestMs([&] {
    // Clearing the slot is part of each timed run, so that the count tested at the end comes from
    // this run's refresh and not from the one before.
    PreviewSlot& s = w->data();
    ClearSlotIcons(s);
    s.kind = SourceKind::Library;
    s.displayDirectory = s.sourceDirectory = dir.path();
    s.displayFile = s.sourceFile = "lib.rvl";
    w->command(CmdRefresh);
    // grab() renders the widget before it returns, so the painting falls inside the measured time
    // without a turn of the event loop.
    QPixmap first = w->view().surface()->grab();  // paints the first screen
    return s.count() == kIcons && !first.isNull();
  });
  const preview::Grid& g = w->grid();
  std::printf("preview benchmark: %d icons, best of %d runs, first screen %d x %d cells\n\n", kIcons, kRuns,
              g.columns, g.rows + 1);
  double peer = bestMs([&] { return runQuietly(icotool); });
  if (ours < 0) {
    std::printf("open 400-icon RVL and paint its first screen   failed\n");
    return 1;
  }
  std::printf("open 400-icon RVL and paint its first screen %9.2f ms", ours);
  if (peer >= 0) std::printf("   icotool -l (400 ICO) %9.2f ms   ratio %6.2f\n", peer, peer / ours);
  else std::printf("   icotool -l unavailable\n");
  w->destroyWindow();
  return 0;
}

#pragma once
// The headless platform: no display. Input comes from an input script,
// everything a user would see goes to a transcript, time is a virtual clock
// that jumps to the next moment that matters, and the surface can be written
// as a PNG. A headless run never hangs: when the input is used up and
// nothing can happen any more, the window is closed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/input_script.h"
#include "platform/headless/program_runner.h"
#include "platform/headless/simulated_desktop.h"
#include "platform/headless/transcript.h"
#include "platform/headless/window_picture.h"
#include "platform/run_observer.h"
#include "platform/platform.h"

namespace base {
struct HeadlessScreen;
}

namespace platform::headless {

// 16 MiB: a few hundred thousand lines, more than any script shows a user.
constexpr uint64_t kDefaultTranscriptLimit = uint64_t{16} << 20;

struct Options {
  std::string inputPath;       // TAVIX_INPUT
  std::string inputText;       // or the script itself (tests, fuzzing)
  std::string transcriptPath;  // TAVIX_TRANSCRIPT ("-" for standard output)
  std::string snapshotPath;    // TAVIX_SNAPSHOT
  bool snapshotWindow = false; // TAVIX_SNAPSHOT_WINDOW=1: the whole window, not only its client area
  bool realTime = false;       // TAVIX_REALTIME=1
  bool runPrograms = false;    // TAVIX_RUN=1
  // A run that writes no transcript tells its user on standard error at the
  // end what it showed (fromEnvironment asks for it: the program's runs).
  bool summaryAtEnd = false;
  // TAVIX_HEADLESS_LIMIT (seconds, 0 for none): how long the run may go on
  // without taking any more of its input before it is ended.
  uint64_t limitMs = 60'000;
  // TAVIX_TRANSCRIPT_LIMIT (bytes, 0 for none): the transcript's size, past
  // which the run is ended.
  uint64_t transcriptLimit = kDefaultTranscriptLimit;
  ScreenCaps caps;             // the settings' headless screen
  static Options fromEnvironment(const base::HeadlessScreen& screen);
};

class HeadlessPlatform : public Platform, public RunObserver {
 public:
  explicit HeadlessPlatform(Options options);
  ~HeadlessPlatform() override;

  // False (with the reason) when the input script cannot be read.
  bool ready(std::string& error) const;

  const char* name() const override { return "headless"; }
  ScreenCaps screenCaps() const override { return options_.caps; }
  bool createMainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* proc) override;
  void setTitle(const std::string& title) override;
  void showMainWindow(int showCommand) override;
  void destroyMainWindow() override;
  void invalidate(int, int, int, int) override {}
  void pump() override {}
  bool breakPressed() override;
  bool mainWindowHasFocus() const override { return desktop_.mainIsActive(); }

  void startTimer(unsigned periodMs) override { timerPeriod_ = periodMs; }
  uint32_t tickCount() const override;
  int run() override;

  bool createButton(unsigned id, const std::string& text, int x, int y, int width, int height) override;
  void destroyButton(unsigned id) override;
  bool setMenuBar(const MenuBar& bar) override;

  int messageBox(const std::string& text, const std::string& caption, uint32_t style, bool owned) override;
  void aboutBox(const std::string& caption, const std::string& productLine, const std::string& versionLine,
                const std::vector<std::string>& noticeLines) override;
  std::optional<std::string> textBox(const std::string& caption, const std::string& prompt,
                                     const std::string& initial) override;
  std::optional<size_t> listBox(const std::string& caption, const std::vector<std::string>& items) override;
  std::optional<std::string> openFile(const OpenFileRequest& request) override;

  std::optional<std::string> clipboardText() override;
  bool setClipboardText(const std::string& text) override;
  bool changeClipboardText(const ClipboardChange& change) override;

  std::optional<WindowId> findWindow(const std::string& caption) override { return desktop_.find(caption); }
  void activateWindow(WindowId w) override { desktop_.activate(w); }
  void moveWindow(WindowId w, int x, int y, int width, int height) override { desktop_.move(w, x, y, width, height); }
  void setWindowTitle(WindowId w, const std::string& title) override { desktop_.setTitle(w, title); }
  void showWindow(WindowId w, int showCommand) override { desktop_.show(w, showCommand); }
  std::string activeWindowCaption() override { return desktop_.activeCaption(); }
  bool closeWindow(WindowId w) override { return desktop_.close(w); }
  std::vector<TopLevelWindow> topLevelWindows() override { return desktop_.topLevels(); }

  int startProgram(const std::string& commandLine, const std::string& hostProgram,
                   const std::vector<std::string>& args) override;
  void beep() override { transcript_.line("beep"); }
  bool exitWindows() override;
  RunObserver* runObserver() override { return this; }

  void note(const std::string& line) override { transcript_.closingLine(line); }
  void setTimerDue(std::optional<uint32_t> due) override { timerDue_ = due; }
  RunBound boundPassed() override;
  bool outputFailed() const override { return snapshotFailed_ || transcript_.failed() || transcript_.full(); }

 private:
  void deliver(const InputEvent& e);
  void advanceTo(uint64_t target);  // virtual time passes, the timer firing when due
  void focusChanged(bool hadFocus);
  std::optional<Answer> takeAnswer(AnswerKind kind);
  void writeSnapshot(const std::string& path);

  Options options_;
  std::string inputError_;
  InputScript input_;
  Transcript transcript_;
  SimulatedDesktop desktop_;
  WindowProcedure* proc_ = nullptr;
  gdi::Bitmap* surface_ = nullptr;
  bool windowExists_ = false;
  bool destroyed_ = false;
  unsigned timerPeriod_ = 0;
  std::optional<uint32_t> timerDue_;
  uint64_t clock_ = 0;  // virtual milliseconds
  uint64_t waitTarget_ = 0;
  size_t eventsLeft_ = SIZE_MAX;  // at the last look of boundPassed()
  uint64_t inputTakenAt_ = 0;     // real milliseconds
  bool snapshotFailed_ = false;
  bool waitStarted_ = false;
  std::map<unsigned, ButtonPicture> buttons_;  // by id
  MenuBar menu_;
  ProgramRunner programs_;
};

}  // namespace platform::headless

#pragma once
// One run of a script: start-up, the statement loop, and the window
// procedure through which every later run of statements starts. The state
// of the run is the core's own; a command handler sees only its
// CommandContext, a test or a fuzzer only what the public part shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "interpreter/core/command_library.h"
#include "interpreter/core/end_reason.h"
#include "interpreter/core/events.h"
#include "interpreter/core/failure.h"
#include "interpreter/core/labels.h"
#include "interpreter/core/record.h"
#include "interpreter/core/run_trace.h"
#include "interpreter/core/script_buffer.h"
#include "interpreter/core/statement_cache.h"
#include "interpreter/core/variables.h"
#include "platform/platform.h"

namespace interp {

class Reader;
struct ArgBlock;
struct ListEntry;

struct StartOptions {
  std::string commandLine;    // the script's path, the command line joined by blanks
  bool runtimeImage = false;  // the script comes from the own executable
  std::string ownExecutable;  // host path of the running program
  std::optional<std::string> scriptText;  // the script itself, not read from a file (tests, fuzzing)
  // Statements run from their records after their first reading (the
  // program turns this off for TAVIX_STATEMENT_CACHE=0). Off, every
  // statement is read from the text each time: the same behaviour, slower.
  bool statementCache = true;
  // Told of each statement as it runs (tavix --trace); none: not traced.
  RunTrace* trace = nullptr;
};

class Interpreter : public platform::WindowProcedure {
 public:
  explicit Interpreter(platform::Platform& platform);
  ~Interpreter() override;
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Start-up up to the first run of statements. False when the program ended
  // during start-up; the message loop is then not to be run.
  bool start(const StartOptions& options);

  // --- window procedure ---
  void onTimer() override;
  void onLButtonDown(int x, int y) override;
  void onKeyDown(unsigned vk) override;
  void onChar(unsigned char code) override;
  void onCommand(unsigned id) override;
  void onPaint() override;
  void onDestroy() override;
  void onBoundPassed(platform::RunBound bound) override;

  bool ended() const { return ended_; }
  // What the process ends with: 1 when the script could not start or ended
  // on an error, else 0.
  int exitStatus() const;
  // Whether statements run from their records (StartOptions).
  bool statementCacheOn() const { return cache_.on(); }
  // Fuzzing and tests: end the program after this many statements.
  void setStatementBudget(uint64_t n) { budget_ = n; }
  // What a run leaves that tests and fuzzers compare.
  const gdi::Bitmap& surface() const { return surface_; }
  const Variables& variables() const { return vars_; }

 private:
  friend class CommandContext;

  // --- start-up (startup.cpp) ---
  bool loadScript(const StartOptions& options);
  bool takeScript(std::string_view text);
  bool createWindow();
  void present();

  // --- the statement loop (statement_loop.cpp) ---
  // After a record: go on with the next, read the statement at pos from the
  // text instead, or leave the loop (the program ended, or the script waits).
  enum class Step : uint8_t { Next, ReadText, Stop };
  void runStatements();  // from pos, until a wait, the end or an error
  void runStatementsUnguarded();
  Step runRecords(Record* first, uint32_t& untilPoll);
  Step runTraced(Record* r);
  Step runCommand(const Record& r);
  Step runFreeVar(const Record& r);
  Step runWaitInput(const Record& r);
  Step fail(Failure failure, bool reading = false);  // the error display, then the end
  Reader reader(Failure& failed);

  // --- event lists and inputs (events.cpp) ---
  bool listValues(const Record& r, std::vector<ArgBlock>& values);
  Step runEventList(const Record& r, EventList which);
  Step runButton(const Record& r);
  Step runSetMenu(const Record& r);
  void setList(EventList which, const Record& r);
  bool installMenu(platform::MenuBar bar);
  void installDefaultMenu();
  void jumpAndRun(Pos label);
  // An input (`what` and its one or two numbers) that matched its list's
  // entry `index` jumps to `label`; a trace hears of it first.
  void jumpOnInput(EventList which, size_t index, Pos label, const char* what, long a, long b = -1) {
    if (tracing_) traceInput(which, index, label, what, a, b);
    jumpAndRun(label);
  }
  void traceInput(EventList which, size_t index, Pos label, const char* what, long a, long b);
  // How an input's walk over its list goes on after an entry.
  enum class Walk : uint8_t { On, Over, ReadText };
  template <typename Take>
  void walkList(EventList which, Take take);
  void eventTimer();
  void eventClick(int x, int y);
  void eventKey(unsigned vk);
  void eventChar(unsigned char code);
  void eventButton(unsigned id);
  void eventMenu(unsigned id);

  // --- messages (error_display.cpp, startup.cpp) ---
  // Error display: the line of the error position, the error text as caption.
  // `reading`: the failure is one of reading a statement.
  void showError(const Failure& failure, bool reading);
  // The plain message box of start-up failures.
  void plainMessage(const std::string& text);
  // The Ctrl+Break question; true when the user chose to end.
  bool confirmBreak();
  // "Tavix - " and the title suffix (empty in a runtime image).
  std::string captionPrefix() const;
  // Errors also go to standard error, under the program's name, for the
  // terminal and the headless run.
  void reportOnStandardError(const std::string& text) const;
  void endProgram(EndReason reason);

  platform::Platform& platform_;
  platform::RunObserver* const observer_;  // a run without a display; else none
  platform::ScreenCaps caps_;
  gdi::Bitmap surface_;
  ScriptBuffer script_;
  Variables vars_;
  Labels labels_;
  StatementCache cache_;
  Record scratch_;  // the record of each statement while the cache is off
  Pos pos_ = 0;     // the script position
  // GOSUB's return points, at most kMaxGosub: a position, and the record
  // the loop met there when it was pushed (if any).
  struct ReturnPoint {
    Pos pos;
    Record* record;
  };
  std::vector<ReturnPoint> returnStack_;
  static constexpr size_t kMaxGosub = 50;
  EventState events_;
  bool metric_ = true;  // coordinate mode: METRIC at start
  bool runtimeImage_ = false;
  std::string titleSuffix_;
  std::string scriptName_ = "script";  // the file read, as named or chosen (Windows-1252)
  platform::MenuBar menuBar_;
  CommandStatePtr commands_;  // interpreter/commands/command_state.h

  bool ended_ = false;
  std::optional<EndReason> endReason_;  // none: start-up did not get far
  std::string programName_ = "tavix";
  bool destroying_ = false;  // inside onDestroy
  bool windowCreated_ = false;
  bool running_ = false;  // inside a run of statements
  RunTrace* trace_ = nullptr;  // told of the error that ends the run
  bool tracing_ = false;       // and of each statement and input, until it is full
  uint64_t budget_ = 0;   // 0: none
  uint64_t executed_ = 0;
  uint32_t lastPump_ = 0;
};

}  // namespace interp

#pragma once
// The interpreter-wide state of one run, and the window procedure through
// which every later run of statements starts. Each area of the language
// (scanner, variables, labels, events, drawing) keeps its state in a member
// of its own; the routines live in their own files (startup, statement
// loop, statements, events, error display).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "interpreter/core/events.h"
#include "interpreter/core/command_library.h"
#include "interpreter/core/end_reason.h"
#include "interpreter/core/labels.h"
#include "interpreter/core/scanner.h"
#include "interpreter/core/statement_cache.h"
#include "interpreter/core/syntax.h"
#include "interpreter/core/variables.h"
#include "platform/platform.h"

namespace interp {

struct StartOptions {
  std::string commandLine;    // the script's path, the command line joined by blanks
  bool runtimeImage = false;  // the script comes from the own executable
  std::string ownExecutable;  // host path of the running program
  std::optional<std::string> scriptText;  // the script itself, not read from a file (tests, fuzzing)
  // Statements run from their decoded records after their first run (the
  // environment's TAVIX_STATEMENT_CACHE=0 also turns this off). Off, every
  // statement is read from the text each time: the same behaviour, slower.
  bool statementCache = true;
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

  // --- the statement loop and its helpers ---
  void runStatements();  // from pos, until a wait, the end or an error
  void jumpTo(uint16_t label) { pos = labels.position(label); }
  void endProgram(EndReason reason);
  bool ended() const { return ended_; }
  // Error display: the line of the error position, the error text as caption.
  void showError();
  // The plain message box of start-up failures.
  void plainMessage(const std::string& text);
  // The Ctrl+Break question; true when the user chose to end.
  bool confirmBreak();
  // "Tavix - " and the title suffix (empty in a runtime image).
  std::string captionPrefix() const;
  // What the process ends with: 1 when the script could not start or ended
  // on an error, else 0.
  int exitStatus() const;

  // The event list at `at` decoded for its input, or nullptr: read it from
  // the text (the cache is off, or the list cannot be decoded).
  const DecodedList* decodedList(EventList which, Pos at);
  // Whether statements run from their decoded records (StartOptions).
  bool statementCacheOn() const { return cacheOn_; }

  // Fuzzing and tests: end the program after this many statements.
  void setStatementBudget(uint64_t n) { budget_ = n; }

  // --- state shared by the parts of the language ---
  platform::Platform& platform;
  platform::RunObserver* const observer;  // a run without a display; else none
  platform::ScreenCaps caps;
  gdi::Bitmap surface;
  std::vector<uint8_t> buffer;  // CR, the script, 26 (and a zero guard byte)
  ErrorRecord error;
  Scanner scanner;
  Pos pos = 0;
  Variables vars;
  Labels labels;
  std::vector<Pos> returnStack;  // GOSUB, at most kMaxGosub
  static constexpr size_t kMaxGosub = 50;
  EventState events;
  bool metric = true;  // coordinate mode: METRIC at start
  bool runtimeImage = false;
  std::string titleSuffix;
  platform::MenuBar menuBar;
  CommandStatePtr commands;  // interpreter/commands/command_state.h

 private:
  bool loadScript(const StartOptions& options);
  void prepareBuffer(uint32_t length);
  bool takeScript(const char* text, size_t length);
  bool createWindow();
  void runStatementsUnguarded();
  // After a decoded statement: go on, read it from the text instead, or
  // leave the statement loop (the program ended, or the script waits).
  enum class Step : uint8_t { Next, ReadFromText, Stop };
  Step runDecodedStatements(uint32_t& untilPoll);
  Step runDecodedText(const DecodedStatement& d);
  Step runDecodedCommand(const DecodedStatement& d);
  void buildArgs(const DecodedStatement& d, ArgBlock& args, bool& ok);
  Msg runCommand(const Command& c, ArgBlock& args);
  // The commands the core runs itself (control_flow.cpp).
  Msg coreGoto(const ArgBlock& args);
  Msg coreGosub(const ArgBlock& args);
  Msg coreReturn();
  Msg coreFreeVar(const ArgBlock& args);
  Msg coreFreeVarAll();
  void present();

  // Errors also go to standard error, under the program's name, for the
  // terminal and the headless run.
  void reportOnStandardError(const std::string& text) const;

  bool ended_ = false;
  std::optional<EndReason> endReason_;  // none: start-up did not get far
  std::string programName_ = "tavix";
  bool destroying_ = false;  // inside onDestroy
  bool windowCreated_ = false;
  bool running_ = false;  // inside a run of statements
  StatementCache cache_;
  bool cacheOn_ = false;
  uint64_t budget_ = 0;   // 0: none
  uint64_t executed_ = 0;
  uint32_t lastPump_ = 0;
};

}  // namespace interp

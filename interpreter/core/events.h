#pragma once
// The event state: where each event list's argument text begins (the lists
// are re-read from the script every time their input arrives), the script
// buttons, and the timed wait.
#include <cstdint>
#include <optional>
#include <vector>

#include "interpreter/core/scanner.h"

namespace interp {

class Interpreter;

struct EventState {
  std::optional<Pos> mouseList, buttonList, menuList, keyList;
  std::vector<unsigned> buttons;  // ids of the script buttons, from 30001
  static constexpr size_t kMaxButtons = 100;
  static constexpr unsigned kFirstButtonId = 30001;
  static constexpr unsigned kAboutId = 55555;
  bool timedWait = false;
  uint32_t waitStart = 0;
  uint16_t waitDuration = 0;
  uint8_t waitMode = 0;  // 0 NULL, 1 FOCUS
};

// The statements that declare event lists and wait.
bool stmtWaitInput(Interpreter& in);
bool stmtSetMouse(Interpreter& in);
bool stmtButton(Interpreter& in);
bool stmtSetMenu(Interpreter& in);
bool stmtSetKeyboard(Interpreter& in);

// Inputs arriving while the script waits: each either does nothing or jumps
// to a label and runs the statement loop.
void eventTimer(Interpreter& in);
void eventClick(Interpreter& in, int x, int y);
void eventKey(Interpreter& in, unsigned vk);
void eventChar(Interpreter& in, unsigned char code);
void eventButton(Interpreter& in, unsigned id);
void eventMenu(Interpreter& in, unsigned id);

// The menu bar with only the About pop-up at the right end.
void installDefaultMenu(Interpreter& in);

}  // namespace interp

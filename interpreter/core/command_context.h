#pragma once
// What a command handler sees: its arguments as typed values, one for each
// value its syntax program reads, and a context of the parts of the run it
// may use. The core's own state (the script, its position, the variable
// tables, the labels, the event lists) stays out of reach.
#include <cstdint>
#include <string>
#include <string_view>

#include "gdi/types.h"
#include "interpreter/core/end_reason.h"
#include "interpreter/core/messages.h"
#include "platform/platform.h"

namespace interp {

class Interpreter;
class StringVariable;
class Variables;
struct CommandState;

// POINT: x and y, converted to pixels when the coordinate mode is METRIC.
struct Point {
  uint16_t x, y;
};

// STR: a text, zero-terminated where it stands, valid until the handler returns.
struct Text {
  const char* data;
  uint16_t length;
  std::string_view view() const { return {data, length}; }
  std::string str() const { return std::string(data, length); }
};

// KEYWORD: the value of the keyword the script wrote.
struct Choice {
  uint16_t value;
};

// The PRESET constants of the six shapes.
enum class Primitive : uint8_t { Chord, Ellipse, Rectangle, RoundRect, Pie, Arc };

// STRVAR: a string variable, with its current value.
class StringVar {
 public:
  StringVar() = default;
  StringVar(Variables& vars, StringVariable& var) : vars_(&vars), var_(&var) {}
  const char* text() const;  // zero-terminated
  uint16_t length() const;
  std::string_view view() const { return {text(), length()}; }
  // The same length only: the commands that change a value in place.
  char* mutableText() const;
  // A new value, which may be the variable's own text; false when the
  // string storage cannot hold it (the variable keeps its value).
  bool store(std::string_view value) const;

 private:
  Variables* vars_;
  StringVariable* var_;
};

// NUMVAR arrives as `uint16_t&`, the variable itself; NUM as `uint16_t`;
// COLOR as `gdi::ColorRef`.

class CommandContext {
 public:
  explicit CommandContext(Interpreter& in) : in_(in) {}

  platform::Platform& platform() const;
  const platform::ScreenCaps& screen() const;
  // The command library's own state for the run (drawing, bitmaps).
  CommandState& library() const;
  // The coordinate mode the next statements are read in.
  void setMetric(bool metric) const;
  // SETWAITMODE's NULL (0) or FOCUS (1).
  void setWaitMode(uint16_t mode) const;
  // The menu bar SETMENU built, as the window shows it.
  platform::MenuBar& menuBar() const;
  // The program ends once the handler returns.
  void endProgram(EndReason reason) const;
  // The script's whole text, for what a script asks of its run as a whole.
  std::string_view script() const;

 private:
  Interpreter& in_;
};

}  // namespace interp

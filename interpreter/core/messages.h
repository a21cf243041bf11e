#pragma once
// The interpreter's message table: every text a script error, a start-up
// failure or the Ctrl+Break question shows. Written once, in one place.
#include <cstdint>

namespace interp {

enum class Msg : uint8_t {
  None,
  SyntaxError,
  UnbalancedComment,
  NumberTooLarge,
  ColorTooLarge,
  LabelNotFound,
  LabelMultidefined,
  TooManyLabels,
  TooManyNumericVariables,
  TooManyStringVariables,
  NotEnoughStringMemory,
  DivideByZero,
  NumericUnderflow,
  NumericOverflow,
  TooManyGosubLevels,
  ReturnWithoutGosub,
  TooManyButtons,
  CannotRunProgram,
  CannotReadBitmap,
  InvalidBitmap,
  AnsiCodeRange,
  DelimiterInvalid,
  FilterPairs,
  NotEnoughMemory,
  ScriptTooLarge,
  CannotReadScript,
  TimerNotAvailable,
  Count
};

const char* messageText(Msg m);

// The question of the Ctrl+Break confirmation (not an error).
inline constexpr const char* kBreakQuestion = "Are you sure you want to end this Windows application?";

}  // namespace interp

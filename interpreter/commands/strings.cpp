// The sixteen string commands. Results go into the variable named last (or
// the string variable given first); positions in texts are 1-based.
#include <cstring>
#include <string>

#include "base/collate.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/numbers.h"

namespace interp {
namespace {

// Returns a reference into the variables, so a command assigns its result straight through it.
uint16_t& numberResult(Interpreter& in, const Arg& a) { return in.vars.value(a.value); }

// Stores a text into a string variable, or gives the failure text.
Msg storeText(Interpreter& in, const Arg& var, const char* text, size_t length,
              Msg failure = Msg::NotEnoughStringMemory) {
  return in.vars.store(var.value, text, length) ? Msg::None : failure;
}

// Keeps only the sign of a comparison: 0 for less, 1 for equal, 2 for greater.
uint16_t comparisonResult(int c) { return c < 0 ? 0 : c == 0 ? 1 : 2; }

}  // namespace

// Works on the variable's own text, so no store takes place that could run out of string memory.
Msg cmdUCase(Interpreter& in, ArgBlock& args) {
  base::ansiUpperInPlace(in.vars.mutableText(args[0].value));
  return Msg::None;
}

Msg cmdLCase(Interpreter& in, ArgBlock& args) {
  base::ansiLowerInPlace(in.vars.mutableText(args[0].value));
  return Msg::None;
}

Msg cmdAnsi(Interpreter& in, ArgBlock& args) {
  // The cast keeps bytes above 127 positive where char is signed: 0xE9 gives 233, not 65513.
  numberResult(in, args[1]) = static_cast<uint8_t>(args[0].text[0]);  // 0 for the empty text
  return Msg::None;
}

Msg cmdChr(Interpreter& in, ArgBlock& args) {
  uint16_t code = args.num(0);
  // Checked before anything is stored, so the variable keeps its text when the code is out of
  // range.
  if (code > 255) return Msg::AnsiCodeRange;
  char c = static_cast<char>(code);
  // Code 0 stores the empty text, as a zero byte would end the value anyway.
  return storeText(in, args[1], &c, code ? 1 : 0);
}

Msg cmdLen(Interpreter& in, ArgBlock& args) {
  numberResult(in, args[1]) = args[0].length;
  return Msg::None;
}

Msg cmdStrCmp(Interpreter& in, ArgBlock& args) {
  numberResult(in, args[2]) = comparisonResult(base::lstrcmp(args[0].text, args[1].text));
  return Msg::None;
}

Msg cmdStrCmpI(Interpreter& in, ArgBlock& args) {
  numberResult(in, args[2]) = comparisonResult(base::lstrcmpi(args[0].text, args[1].text));
  return Msg::None;
}

Msg cmdInStr(Interpreter& in, ArgBlock& args) {
  const Arg &text = args[0], &find = args[1];
  uint16_t at = 0;
  // An empty search text gives 0; without this test memcmp over no bytes would match at position
  // 1.
  if (find.length > 0 && find.length <= text.length) {
    // Stops at the last start where the whole search text still fits. For "an" in "banana" the
    // match at start 1 gives position 2.
    for (size_t start = 0; start + find.length <= text.length; ++start)
      if (std::memcmp(text.text + start, find.text, find.length) == 0) {
        at = static_cast<uint16_t>(start + 1);
        break;
      }
  }
  numberResult(in, args[2]) = at;
  return Msg::None;
}

Msg cmdPad(Interpreter& in, ArgBlock& args) {
  uint16_t n = args.num(1);
  if (n == 0) return Msg::None;
  // The text is both source and target, so the padded version is built in a copy before it is
  // stored.
  std::string padded = text(args[0]);
  padded.append(n, ' ');
  return storeText(in, args[0], padded.data(), padded.size());
}

Msg cmdSpace(Interpreter& in, ArgBlock& args) {
  uint16_t n = args.num(1);
  // A count of 0 leaves the variable as it was; it does not empty it.
  if (n == 0) return Msg::None;
  std::string spaces(n, ' ');
  return storeText(in, args[0], spaces.data(), spaces.size());
}

Msg cmdTrim(Interpreter& in, ArgBlock& args) {
  // Counts back over trailing spaces only; tabs and leading spaces stay, and a text of nothing but
  // spaces becomes empty.
  size_t length = args[0].length;
  while (length > 0 && args[0].text[length - 1] == ' ') --length;
  if (length == args[0].length) return Msg::None;
  return storeText(in, args[0], args[0].text, length);
}

Msg cmdStr(Interpreter& in, ArgBlock& args) {
  std::string digits = numberToText(args.num(0));
  return storeText(in, args[1], digits.data(), digits.size());
}

Msg cmdVal(Interpreter& in, ArgBlock& args) {
  const Arg& text = args[0];
  bool digitsOnly = text.length > 0;
  for (size_t i = 0; i < text.length; ++i) digitsOnly &= text.text[i] >= '0' && text.text[i] <= '9';
  uint16_t value = 0;
  // digitsToNumber is reached only with at least one character and digits throughout, so "", "-5"
  // and "1 2" fail before it.
  bool ok = digitsOnly && digitsToNumber(reinterpret_cast<const uint8_t*>(text.text), text.length, value);
  numberResult(in, args[1]) = ok ? value : 0;
  // The second result tells a real 0 from a text that is no number, since both give 0 as the
  // value.
  numberResult(in, args[2]) = ok ? 1 : 0;
  return Msg::None;
}

Msg cmdLeft(Interpreter& in, ArgBlock& args) {
  // Capped at the length, so a larger count takes the whole text and does not read past it.
  size_t n = args.num(1) < args[0].length ? args.num(1) : args[0].length;
  return storeText(in, args[2], args[0].text, n, Msg::NotEnoughMemory);
}

Msg cmdRight(Interpreter& in, ArgBlock& args) {
  size_t n = args.num(1) < args[0].length ? args.num(1) : args[0].length;
  // Skips what precedes the last n characters: for "abcdef" and 2 the copy starts at offset 4 and
  // gives "ef".
  return storeText(in, args[2], args[0].text + (args[0].length - n), n);
}

Msg cmdSubStr(Interpreter& in, ArgBlock& args) {
  const Arg& text = args[0];
  size_t count = args.num(1), position = args.num(2);
  // A position outside the text or a count of 0 still stores, so the result is emptied and holds
  // no old text. It also keeps the subtraction below from wrapping.
  if (position == 0 || position > text.length || count == 0) return storeText(in, args[3], "", 0);
  // Characters from the 1-based position to the end: in "hello" position 4 leaves 5 + 1 - 4 = 2,
  // so a count of 9 gives "lo".
  size_t available = text.length + 1 - position;
  return storeText(in, args[3], text.text + position - 1, count < available ? count : available);
}

}  // namespace interp

// The sixteen string commands. Results go into the variable named last (or
// the string variable given first); positions in texts are 1-based.
#include <cstring>
#include <string>

#include "base/collate.h"
#include "interpreter/commands/handlers.h"
#include "interpreter/core/numbers.h"

namespace interp {
namespace {

// Stores a text into a string variable, or gives the failure text.
Msg storeText(StringVar var, std::string_view text, Msg failure = Msg::NotEnoughStringMemory) {
  return var.store(text) ? Msg::None : failure;
}

// Folds a comparison's sign into an unsigned result: 0 for less, 1 for equal, 2 for greater.
uint16_t comparisonResult(int c) { return c < 0 ? 0 : c == 0 ? 1 : 2; }

}  // namespace

Msg cmdUCase(CommandContext&, StringVar s) {
  base::ansiUpperInPlace(s.mutableText());
  return Msg::None;
}

Msg cmdLCase(CommandContext&, StringVar s) {
  base::ansiLowerInPlace(s.mutableText());
  return Msg::None;
}

Msg cmdAnsi(CommandContext&, Text text, uint16_t& code) {
  // Goes through uint8_t because char may be signed: byte 233 would otherwise read as -23 and be
  // stored as 65513. The empty text must still have its zero byte to read.
  code = static_cast<uint8_t>(text.data[0]);  // 0 for the empty text
  return Msg::None;
}

Msg cmdChr(CommandContext&, uint16_t code, StringVar result) {
  if (code > 255) return Msg::AnsiCodeRange;
  const char c = static_cast<char>(code);
  // Code 0 stores the empty text, since a value cannot hold a zero byte.
  return storeText(result, std::string_view(&c, code ? 1 : 0));
}

Msg cmdLen(CommandContext&, Text text, uint16_t& length) {
  length = text.length;
  return Msg::None;
}

Msg cmdStrCmp(CommandContext&, Text a, Text b, uint16_t& order) {
  // Only the pointers are passed, so both texts must end in a zero byte; their lengths play no
  // part.
  order = comparisonResult(base::lstrcmp(a.data, b.data));
  return Msg::None;
}

Msg cmdStrCmpI(CommandContext&, Text a, Text b, uint16_t& order) {
  order = comparisonResult(base::lstrcmpi(a.data, b.data));
  return Msg::None;
}

// Gives the 1-based place of the first exact byte match, or 0 for none: NA in BANANA matches at
// start 2 and gives 3. An empty or overlong search text gives 0.
Msg cmdInStr(CommandContext&, Text text, Text find, uint16_t& at) {
  uint16_t found = 0;
  if (find.length > 0 && find.length <= text.length) {
    for (size_t start = 0; start + find.length <= text.length; ++start)
      if (std::memcmp(text.data + start, find.data, find.length) == 0) {
        found = static_cast<uint16_t>(start + 1);
        break;
      }
  }
  at = found;
  return Msg::None;
}

// n is the number of spaces to append, not a final width: AB with 3 becomes five characters long.
Msg cmdPad(CommandContext&, StringVar s, uint16_t n) {
  if (n == 0) return Msg::None;
  std::string padded(s.view());
  padded.append(n, ' ');
  return storeText(s, padded);
}

Msg cmdSpace(CommandContext&, StringVar s, uint16_t n) {
  // A count of 0 keeps the variable's old value instead of emptying it.
  if (n == 0) return Msg::None;
  return storeText(s, std::string(n, ' '));
}

// Drops spaces at the end only; leading spaces and tabs stay.
Msg cmdTrim(CommandContext&, StringVar s) {
  const std::string_view value = s.view();
  size_t length = value.size();
  while (length > 0 && value[length - 1] == ' ') --length;
  if (length == value.size()) return Msg::None;
  return storeText(s, value.substr(0, length));
}

Msg cmdStr(CommandContext&, uint16_t n, StringVar result) { return storeText(result, numberToText(n)); }

Msg cmdVal(CommandContext&, Text text, uint16_t& value, uint16_t& ok) {
  // Empty texts, signs and blanks are refused here. A refusal gives value 0 as the text 0 does, so
  // only ok tells them apart.
  bool digitsOnly = text.length > 0;
  for (size_t i = 0; i < text.length; ++i) digitsOnly &= text.data[i] >= '0' && text.data[i] <= '9';
  uint16_t number = 0;
  const bool read = digitsOnly && digitsToNumber(reinterpret_cast<const uint8_t*>(text.data), text.length, number);
  value = read ? number : 0;
  ok = read ? 1 : 0;
  return Msg::None;
}

Msg cmdLeft(CommandContext&, Text text, uint16_t n, StringVar result) {
  const size_t count = n < text.length ? n : text.length;
  return storeText(result, text.view().substr(0, count), Msg::NotEnoughMemory);
}

Msg cmdRight(CommandContext&, Text text, uint16_t n, StringVar result) {
  // Capping count at the length keeps the start below from wrapping: HELLO with 3 starts at 2 and
  // gives LLO.
  const size_t count = n < text.length ? n : text.length;
  return storeText(result, text.view().substr(text.length - count));
}

Msg cmdSubStr(CommandContext&, Text text, uint16_t count, uint16_t position, StringVar result) {
  // These checks keep position - 1 from wrapping and leave at least one character available. For
  // HELLO with count 3 at position 4, available is 5 + 1 - 4 = 2 and the result is LO.
  if (position == 0 || position > text.length || count == 0) return storeText(result, {});
  const size_t available = text.length + 1u - position;
  return storeText(result, text.view().substr(position - 1u, count < available ? count : available));
}

}  // namespace interp

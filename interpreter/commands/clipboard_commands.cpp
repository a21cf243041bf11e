// CLIPBOARDGET, CLIPBOARDPUT and CLIPBOARDAPPEND: the clipboard's CF_TEXT,
// whose block held the text and its zero and could not pass 65535 bytes.
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/outside_text.h"
#include "interpreter/core/interpreter.h"

namespace interp {
namespace {

constexpr size_t kMaxBlock = 65535;  // bytes of a clipboard text block, its zero included

uint16_t& resultOf(Interpreter& in, const Arg& a) { return in.vars.value(a.value); }

}  // namespace

Msg cmdClipboardGet(Interpreter& in, ArgBlock& args) {
  const uint16_t var = args[0].value;
  std::optional<std::string> board = in.platform.clipboardText();
  bool copied = false;
  if (board) {
    const std::string_view text = upToFirstZero(*board);
    // A block of 65535 bytes or more was refused.
    copied = text.size() + 1 < kMaxBlock && in.vars.store(var, text.data(), text.size());
  }
  if (!copied) in.vars.store(var, "", 0);
  resultOf(in, args[1]) = copied ? 1 : 0;
  return Msg::None;
}

Msg cmdClipboardPut(Interpreter& in, ArgBlock& args) {
  const Arg& given = args[0];
  bool done = given.length > 0 && in.platform.setClipboardText(text(given));
  resultOf(in, args[1]) = done ? 1 : 0;
  return Msg::None;
}

Msg cmdClipboardAppend(Interpreter& in, ArgBlock& args) {
  const Arg& given = args[0];
  uint16_t& result = resultOf(in, args[1]);
  if (given.length == 0) {
    result = 1;  // nothing to add: done
    return Msg::None;
  }
  // No text to add to (a picture only, or nothing): nothing is put there
  // either. Read and written as one step, so that no text put meanwhile by
  // another program is lost.
  const std::string_view added = textView(given);
  const bool done = in.platform.changeClipboardText([&](const std::optional<std::string>& board) {
    std::optional<std::string> joined;
    if (!board) return joined;
    joined.emplace(upToFirstZero(*board));
    if (joined->size() + 1 + added.size() > kMaxBlock) return std::optional<std::string>();
    joined->append(added);
    return joined;
  });
  result = done ? 1 : 0;
  return Msg::None;
}

}  // namespace interp

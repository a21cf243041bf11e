// CLIPBOARDGET, CLIPBOARDPUT and CLIPBOARDAPPEND: the clipboard's CF_TEXT,
// whose block held the text and its zero and could not pass 65535 bytes.
#include "interpreter/commands/handlers.h"
#include "interpreter/commands/outside_text.h"

namespace interp {
namespace {

constexpr size_t kMaxBlock = 65535;  // bytes of a clipboard text block, its zero included

}  // namespace

Msg cmdClipboardGet(CommandContext& c, StringVar text, uint16_t& result) {
  std::optional<std::string> board = c.platform().clipboardText();
  bool copied = false;
  if (board) {
    const std::string_view held = upToFirstZero(*board);
    // A block of 65535 bytes or more was refused.
    copied = held.size() + 1 < kMaxBlock && text.store(held);
  }
  if (!copied) text.store("");
  result = copied ? 1 : 0;
  return Msg::None;
}

Msg cmdClipboardPut(CommandContext& c, Text text, uint16_t& result) {
  const bool done = text.length > 0 && c.platform().setClipboardText(text.str());
  result = done ? 1 : 0;
  return Msg::None;
}

Msg cmdClipboardAppend(CommandContext& c, Text text, uint16_t& result) {
  if (text.length == 0) {
    result = 1;  // nothing to add: done
    return Msg::None;
  }
  // No text to add to (a picture only, or nothing): nothing is put there
  // either. Read and written as one step, so that no text put meanwhile by
  // another program is lost.
  const std::string_view added = text.view();
  const bool done = c.platform().changeClipboardText([&](const std::optional<std::string>& board) {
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

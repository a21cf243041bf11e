/*
 * Reads and leaves text through the X selection when a display opens and through the clipboard
 * file otherwise; text is converted to or from UTF-8 on the X path alone.
 */
#include "platform/clipboard/clipboard.h"

#include "base/cp1252.h"
#include "platform/clipboard/handoff.h"
#include "platform/x11/selection_reader.h"
#include "platform/x11/x_connection.h"

namespace platform::clipboard {

std::optional<std::string> readText() {
  std::unique_ptr<xconn::XConnection> x = xconn::XConnection::open();
  if (!x) return readFile();
  std::optional<std::string> utf8 = readSelectionUtf8(*x);
  if (!utf8) return std::nullopt;
  // CF_TEXT ends at its first zero byte.
  utf8->resize(std::min(utf8->size(), utf8->find('\0')));
  return base::utf8ToCp1252(*utf8);
}

bool leaveText(const std::string& text) {
  std::unique_ptr<xconn::XConnection> x = xconn::XConnection::open();
  if (!x) return writeFile(text);
  const std::string utf8 = base::cp1252ToUtf8(text);
  // The holder process is started only when the hand-off returns false.
  return handToClipboardManager(*x, utf8) || startHolder(utf8);
}

}  // namespace platform::clipboard

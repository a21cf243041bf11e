#include "platform/qt/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/clipboard/clipboard.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

bool onDisplay() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

}  // namespace

std::optional<std::string> readClipboardText() {
  if (!onDisplay()) return clipboard::readFile();
  QClipboard* board = QGuiApplication::clipboard();
  const QMimeData* data = board->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  std::string utf8 = data->text().toStdString();
  // Qt answers an empty text when the owner changes while it converts; a
  // text that was never there is worse than none, so another program's
  // empty text is asked for again directly (none when it is gone).
  if (utf8.empty() && QGuiApplication::platformName() == QLatin1String("xcb") && !board->ownsClipboard())
    return clipboard::readText();
  utf8.resize(std::min(utf8.size(), utf8.find('\0')));  // CF_TEXT ends at its first zero
  return base::utf8ToCp1252(utf8);
}

bool writeClipboardText(const std::string& text) {
  if (!onDisplay()) return clipboard::writeFile(text);
  // On X the text goes where the kit's other programs leave theirs: a holder
  // that claims the selection at the server's present time and checks that it
  // has it. Qt claims it with the time of the last event it has seen, which
  // the server ignores once a program has claimed it since (a busy script
  // reads few events), and reports nothing.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && clipboard::leaveText(text)) return true;
  QGuiApplication::clipboard()->setText(toQt(text));
  return true;
}

void keepClipboardAfterExit() {
  if (!onDisplay()) return;
  QClipboard* board = QGuiApplication::clipboard();
  if (!board->ownsClipboard()) return;
  const QString text = board->text();
  if (!text.isEmpty()) clipboard::leaveText(fromQt(text));
}

}  // namespace platform::qt
